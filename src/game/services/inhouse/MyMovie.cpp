/*
 * Fetches a movie address from the server and leaves it in `movie_url` once the answer arrives; a
 * failed request empties that field.
 */
#include "game/services/inhouse/MyMovie.h"

#include "game/common/MyUtil.h"
#include "game/services/Web.h"

namespace game {

void MyMovie::_get_movie_url(const std::string& host, int appID) {
  const Query query = Query().add("ram", MyUtil::xGetRandom(1, 99999)).add("app_id", appID);
  request_.send(serverUrl(host, "/api_v1/get_movie_urlstall.php", query), std::nullopt,
                [this](const platform::HttpAnswer& answer) { movie_url = answer.succeeded() ? answer.body : ""; });
}

} // namespace game

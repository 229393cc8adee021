// HTTP exchanges on worker tasks, local files, and the hand-back to the main thread.
#include "platform/net/Http.h"

#include "platform/core/FileBytes.h"
#include "platform/net/HttpExchange.h"
#include "platform/net/LocalUrl.h"
#include "platform/storage/Settings.h"
#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/Task.h"

namespace platform {
namespace {

// Carries a request from the calling thread to a worker and its answer back. Get and Post fill in
// a request for Send, which starts a task; the task calls Perform, which reads a file or runs a
// web exchange according to the URL. The finished response is then posted back, and only that
// posted step writes to the shared operation, so the worker never touches what the caller polls.
HttpResponse ReadLocal(const std::string& file) {
  HttpResponse response;
  std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(file);
  if (!bytes) {
    response.error = "couldn't read '" + file + "'";
    return response;
  }
  response.body = std::move(*bytes);
  // The status stays 0 for a file, so success must be judged by ok.
  response.ok = true;
  return response;
}

}  // namespace

size_t Http::MaxAnswerBytes() {
  const int limit = Settings::GetInt(kMaxAnswerBytesSetting, kDefaultMaxAnswerBytes);
  // Zero or less means the default; cast directly, -1 would become an enormous limit.
  return static_cast<size_t>(limit > 0 ? limit : kDefaultMaxAnswerBytes);
}

HttpResponse Http::Perform(const HttpRequest& request) {
  if (std::optional<std::string> file = LocalPathOfUrl(request.url)) return ReadLocal(*file);
  return HttpExchange(request);
}

std::shared_ptr<HttpOperation> Http::Send(HttpRequest request, Callback done, const Object* requester) {
  auto operation = std::make_shared<HttpOperation>();
  MainThreadQueue::Poster post = MainThreadQueue::CurrentPoster();
  std::weak_ptr<ObjectLife> requesterLife;
  if (requester) requesterLife = requester->Life();
  // An empty weak pointer alone can't tell a request made without a requester from one whose
  // requester is gone.
  bool hasRequester = requester != nullptr;
  // A local file answers in a moment and keeps a run repeatable; a web peer may take its whole
  // time-out, which no frame waits for.
  auto run = LocalPathOfUrl(request.url) ? &Task::Run : &Task::RunOutsideFrames;
  // The request is moved into the task here, so its URL had to be examined before this line.
  run([operation, request = std::move(request), done = std::move(done), post, requesterLife, hasRequester] {
    HttpResponse response = Perform(request);
    post([operation, response = std::move(response), done, requesterLife, hasRequester]() mutable {
      if (hasRequester) {
        std::shared_ptr<ObjectLife> life = requesterLife.lock();
        // Leaving here skips the operation as well as the callback, so IsDone stays false.
        if (!life || !life->alive) return;
      }
      // The response is stored before the flag is set and the callback runs, so the callback sees
      // a finished operation. Failures arrive this way too, with ok false.
      operation->response_ = std::move(response);
      operation->done_ = true;
      if (done) done(operation->response_);
    });
  });
  return operation;
}

std::shared_ptr<HttpOperation> Http::Get(std::string url, Callback done, const Object* requester) {
  HttpRequest request;
  request.url = std::move(url);
  return Send(std::move(request), std::move(done), requester);
}

std::shared_ptr<HttpOperation> Http::Post(std::string url, std::string body, std::string headerName,
                                          std::string headerValue, Callback done, const Object* requester) {
  HttpRequest request;
  request.url = std::move(url);
  // The exchanges attach the body only for this method, and a request starts out as Get.
  request.method = HttpRequest::Method::Post;
  request.body = std::move(body);
  request.headerName = std::move(headerName);
  request.headerValue = std::move(headerValue);
  return Send(std::move(request), std::move(done), requester);
}

}  // namespace platform

/*
 * Accepts DDE conversations and answers their frames. The caller polls the descriptors from
 * watchedFds and passes a ready one to handle, which tries the listener, then the spreadsheet's
 * closing conversation, then the clients. A client must first initiate with the right application
 * and topic; after that its pokes change the settings and its requests run the session. Settings
 * and session are shared, so one client's poke affects what another's request does.
 */
#include "tarnel2/link_server.h"

#include "tarnel2/item_names.h"

namespace quorix {

namespace {

DdeFrame ack(bool positive, const std::string& item) {
  DdeFrame frame;
  frame.message = DdeMessage::Ack;
  frame.flags = positive ? kDdeAck : 0;
  frame.item = item;
  return frame;
}

}  // namespace

bool LinkServer::listen(const std::string& directory, std::string& error) {
  return listener_.listen(directory, kLinkApplication, error);
}

std::vector<int> LinkServer::watchedFds() const {
  std::vector<int> fds;
  if (listener_.fd() >= 0) fds.push_back(listener_.fd());
  for (const Client& client : clients_) fds.push_back(client.conversation.fd());
  if (spreadsheet_.closingFd() >= 0) fds.push_back(spreadsheet_.closingFd());
  return fds;
}

void LinkServer::handle(int fd) {
  if (fd == listener_.fd()) {
    if (std::optional<DdeConversation> accepted = listener_.accept())
      clients_.push_back(Client{std::move(*accepted), false});
    return;
  }
  if (fd == spreadsheet_.closingFd()) {
    spreadsheet_.closingReadable();
    return;
  }
  for (auto it = clients_.begin(); it != clients_.end(); ++it) {
    if (it->conversation.fd() != fd) continue;
    DdeFrame frame;
    // The frame is answered only if one was received. A failed receive or a false answer both end
    // the conversation.
    const bool going =
        it->conversation.receive(frame) == DdeConversation::Receive::Frame && answer(*it, frame);
    if (!going) clients_.erase(it);
    // The erase has made the iterator invalid, so the loop must not go on.
    return;
  }
}

bool LinkServer::answerInitiate(Client& client, const DdeFrame& frame) {
  // Anything but an initiate for our application and topic is refused by
  // hanging up, as the transport's servers do.
  if (frame.message != DdeMessage::Initiate || !sameItemName(frame.payload, kLinkApplication) ||
      !sameItemName(frame.item, kLinkTopic))
    return false;
  // The reply repeats the item and payload as the client spelled them, not as the constants do.
  DdeFrame reply = ack(true, frame.item);
  reply.payload = frame.payload;
  client.initiated = client.conversation.send(reply);
  return client.initiated;
}

bool LinkServer::answer(Client& client, const DdeFrame& frame) {
  if (!client.initiated) return answerInitiate(client, frame);
  switch (frame.message) {
    case DdeMessage::Poke: {
      // A poke in another format never reaches pokeSetting; it gets a negative answer and the
      // conversation goes on.
      const bool stored =
          frame.format == kDdeFormatText && pokeSetting(settings_, frame.item, frame.payload);
      return client.conversation.send(ack(stored, frame.item));
    }
    case DdeMessage::Request: {
      if (frame.format != kDdeFormatText) return client.conversation.send(ack(false, frame.item));
      DdeFrame data;
      data.message = DdeMessage::Data;
      data.flags = kDdeResponse | kDdeRelease;
      data.item = frame.item;
      data.payload = session_.perform(frame.item);
      return client.conversation.send(data);
    }
    case DdeMessage::Terminate: {
      DdeFrame end;
      end.message = DdeMessage::Terminate;
      // The result of this send does not matter, since the client is dropped either way.
      client.conversation.send(end);
      return false;
    }
    case DdeMessage::Advise:
    case DdeMessage::Unadvise:
    case DdeMessage::Execute:
      // Not served: refused, so that the client need not wait for an answer.
      return client.conversation.send(ack(false, frame.item));
    case DdeMessage::Initiate:
    case DdeMessage::Ack:
    // These frames need no answer here, so they are passed over and the conversation stays open.
    case DdeMessage::Data: return true;
  }
  return true;
}

}  // namespace quorix

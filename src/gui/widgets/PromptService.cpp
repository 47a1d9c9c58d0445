#include "widgets/PromptService.h"

#include "widgets/MessageBoxPromptService.h"

namespace keelmark::gui {

namespace {

std::unique_ptr<PromptService>& Installed()
{
    static std::unique_ptr<PromptService> service = std::make_unique<MessageBoxPromptService>();
    return service;
}

} // namespace

PromptService& PromptService::Instance()
{
    return *Installed();
}

std::unique_ptr<PromptService> PromptService::Install(std::unique_ptr<PromptService> service)
{
    if (!service)
        service = std::make_unique<MessageBoxPromptService>();
    Installed().swap(service);
    return service;
}

} // namespace keelmark::gui

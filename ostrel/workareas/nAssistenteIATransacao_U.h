#pragma once
// The AI assistant the transaction work areas hand a failed event's return
// to: the suite's service, not installed in this host. A host that has one
// installs it with DefinirAssistenteIA; while none is installed the work
// areas tell the person so. Texts leave with every CPF masked.
#include <functional>
#include <string>

namespace ostrel {

// Shows the assistant's answer to the question; `assistente` names the
// assistant ("AssistantEFDReinf"), `conexao` the host connection.
using TnConsultaAssistenteIA =
    std::function<void(int conexao, const std::string& pergunta, const std::string& assistente)>;

// Installs (or, with an empty function, removes) the assistant.
void DefinirAssistenteIA(TnConsultaAssistenteIA consulta);
bool AssistenteIADisponivel();
// Asks the installed assistant, the question's CPFs masked; false when none is installed.
bool ConsultarExibirRetornoIA(int conexao, const std::string& pergunta, const std::string& assistente);

inline constexpr const char* kMsgAssistenteIAIndisponivel =
    "O assistente de IA não está disponível nesta instalação.";

}  // namespace ostrel

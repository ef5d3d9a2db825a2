#pragma once
// The work area's AI query: the government's message to the user on a
// transaction's return (the first occurrence in code order, the latest
// sequence first) handed to the installation's AI assistant, which shows
// its answer. The message may name workers, so every CPF in it is masked
// before it leaves the machine. The assistant is a service an installation
// adds to a context (none in this system): without it the person is told
// so and nothing is sent.
#include <cstdint>
#include <memory>
#include <string>

namespace fw {
class TnContextoHost;
class TnDMConexao;
}  // namespace fw

namespace ostrel {

inline constexpr const char* kMsgAssistenteIndisponivel =
    "O assistente não está disponível nesta instalação; nada foi enviado.";
inline constexpr const char* kAssistenteeSocial = "AssistantESocial";

class IAssistenteIA {
 public:
  virtual ~IAssistenteIA() = default;
  // Sends the text and shows the assistant's answer.
  virtual void ConsultarExibirRetorno(const std::string& texto, std::int64_t idConexao, const std::string& assistente,
                                      const std::string& contexto) = 0;
};

// The context's assistant (nullptr: none installed).
void InstalarAssistenteIA(fw::TnContextoHost& contexto, std::shared_ptr<IAssistenteIA> assistente);
IAssistenteIA* AssistenteIA(fw::TnContextoHost& contexto);

// The statement of the message (company and transaction as integer literals).
std::string SqlMensagemRetornoIA(int codigoEmpresa, std::int64_t codigoTransacao);
// The query of a row: nothing for an empty message; the notice without an assistant.
void ConsultarIATransacao(fw::TnContextoHost& contexto, int codigoEmpresa, std::int64_t codigoTransacao);

}  // namespace ostrel

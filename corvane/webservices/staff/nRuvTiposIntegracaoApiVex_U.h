#pragma once
// What the staff-platform synchronisation speaks of: the kinds of record the
// platform keeps (their names are the platform's REST resources), the tables
// whose edits make its copy stale (named after the data module that edits
// each), the outcome of one send and the observers told of every send.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/modules/nEnumTipo_U.h"

namespace corvane {

FW_ENUMERACAO(TnCadastrosVex, cNone, cAdmissao, cAfastamento)
class TnCadastrosEnum : public fw::TnEnumTipo<TnCadastrosVex, TnCadastrosEnum> {
 public:
  static std::vector<std::string> ListaNomes() { return {"Nenhum", "Admissao", "Afastamento"}; }
};
FW_CLASSE_ENUM(TnCadastrosVex, TnCadastrosEnum)

FW_ENUMERACAO(TnTabelasAlteradasQueDevemAtualizarVex, dFuncContrato, dFuncLocal, dFuncPessoa, dAfastamento,
              dFuncCargo)
class TnTabelasAlteradasQueDevemAtualizarVexEnum
    : public fw::TnEnumTipo<TnTabelasAlteradasQueDevemAtualizarVex, TnTabelasAlteradasQueDevemAtualizarVexEnum> {
 public:
  static std::vector<std::string> ListaNomes() {
    return {"TnRuvDMFuncContrato", "TnRuvDMFuncLocal", "TnRuvDMFuncPessoa", "TnRuvDMAfastamento",
            "TnRuvDMFuncCargo"};
  }
};
FW_CLASSE_ENUM(TnTabelasAlteradasQueDevemAtualizarVex, TnTabelasAlteradasQueDevemAtualizarVexEnum)

enum class TnStatusEnvio { sSucesso, sErro, sNone };

struct TNotificacao {
  TnStatusEnvio AStatusEnvio = TnStatusEnvio::sNone;
  std::string AMensagem;
};

class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void Atualizar(const TNotificacao& notificacao) = 0;
};

// The observers are not owned: each outlives the sends it observes.
class ISubject {
 public:
  virtual ~ISubject() = default;
  virtual ISubject& AdicionarObserver(IObserver* observer) = 0;
  virtual ISubject& RemoverObserver(IObserver* observer) = 0;
  virtual void NotificarObservers() = 0;
};

inline constexpr const char* kTipoIntegracaoAdmissao = "Admissão";
inline constexpr const char* kTipoIntegracaoAfastamento = "Afastamento";
inline constexpr const char* kNomeRegistroInativado = "REGISTRO SERÁ INATIVADO";

}  // namespace corvane

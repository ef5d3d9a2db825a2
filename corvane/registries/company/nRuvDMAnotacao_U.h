#pragma once
// The kinds of notes a registration record can carry (ANOTACAO) and the
// notes of a company by date (EMPANOTACAO). Note kinds 998 and 999 are kept
// for the PPP and the income statement.
#include <string>

#include "nRuvDMDaEmpresa_U.h"
#include "corvane/frame/nMensagensComuns_U.h"

namespace corvane {

inline constexpr const char* kMsgAnotacaoPPP = "Esta Anotação deve ser utilizada somente para o PPP";
inline constexpr const char* kMsgAnotacaoInforme =
    "Esta Anotação deve ser utilizada somente para o Informe de Rendimentos";
inline constexpr const char* kMsgCodigoAnotacaoInvalido = "Código da Anotação Inválido!";
inline constexpr const char* kMsgDataAnotacaoVazia = "Data da Anotação não pode ser vazia!";

class TnRuvDMAnotacao : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;
};

class TnRuvDCAnotacao : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

class TnRuvDMEmpAnotacao : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataAnot_MAIORIGUAL"; }
  void ValidarDado() override;
};

class TnRuvDCEmpAnotacao : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataAnot_MAIORIGUAL"; }
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMAnotacao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAnotacao_U

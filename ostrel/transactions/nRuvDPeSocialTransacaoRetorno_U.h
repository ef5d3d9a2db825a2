#pragma once
// The occurrences the government returned for one transaction of a company,
// in the order it returned them (SEQ), in a read-only grid. The eSocial work
// area opens it on its row's company and transaction and runs it at once.
#include <array>
#include <cstdint>
#include <string>

#include "platform/framework/datasets/nMapaCampos_U.h"
#include "platform/framework/modules/nCartoes_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace ostrel {

inline constexpr const char* kGradeRetornos = "Retornos";

// The statement's row as the run reads it.
struct TMapeSocialTransacaoRetorno {
  fw::TnField* CODIGOEMPRESA = nullptr;
  fw::TnField* CODIGOESOCIALTRANSACAO = nullptr;
  fw::TnField* CODIGOOCORRENCIA = nullptr;
  fw::TnField* SEQ = nullptr;
  fw::TnField* TIPO = nullptr;
  fw::TnField* DESCRICAO = nullptr;
  fw::TnField* LOCALIZACAO = nullptr;
  fw::TnField* NOMEFORMULARIO = nullptr;
  fw::TnField* NOMECAMPOFOCO = nullptr;
  fw::TnField* MENSAGEMUSUARIO = nullptr;
  static auto Campos() {
    using M = TMapeSocialTransacaoRetorno;
    return std::array{FW_CAMPO_MAPEADO(M, CODIGOEMPRESA),   FW_CAMPO_MAPEADO(M, CODIGOESOCIALTRANSACAO),
                      FW_CAMPO_MAPEADO(M, CODIGOOCORRENCIA), FW_CAMPO_MAPEADO(M, SEQ),
                      FW_CAMPO_MAPEADO(M, TIPO),             FW_CAMPO_MAPEADO(M, DESCRICAO),
                      FW_CAMPO_MAPEADO(M, LOCALIZACAO),      FW_CAMPO_MAPEADO(M, NOMEFORMULARIO),
                      FW_CAMPO_MAPEADO(M, NOMECAMPOFOCO),    FW_CAMPO_MAPEADO(M, MENSAGEMUSUARIO)};
  }
};

class TnRuvDPeSocialTransacaoRetorno : public report::TnDMPowerParamcxGrid {
 public:
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  void CriarParametros() override;
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void DepoisConfigurar() override;
  void Executar() override;

  fw::TnClientDataSet& Retornos() { return Tab(kGradeRetornos); }

 private:
  void CarregarRetornos(int empresa, std::int64_t transacao);
  // TIPO shown by its name on every face.
  fw::TnCartoesTela cartoes_{this};
};

}  // namespace ostrel

namespace nRuvDPeSocialTransacaoRetorno_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPeSocialTransacaoRetorno_U

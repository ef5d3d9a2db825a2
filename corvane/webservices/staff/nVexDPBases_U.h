#pragma once
// The registry exchanges with the staff platform behind the menu's import
// and export screens.
// - TnVexDPExportacaoBase: takes pCodigoEmpresa (company codes joined with
//   ";") and pGrupoDados (the data groups, TnVexAPIFuncoes: "Admissao",
//   "Afastamento") and sends, per company and group, that kind's pending
//   records and the records to inactivate (nRuvTipoIntegracaoApiVex_U), each
//   outcome a line of its message tree.
// - TnVexDPImportacaoBase: the platform offers no resource to read from, so
//   its run and Reimportar read nothing and say so in the message tree.
#include <string>

#include "corvane/webservices/staff/nRuvTiposIntegracaoApiVex_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace corvane {

inline constexpr const char* kMsgNadaImportarVex = "Nenhum cadastro para importar da plataforma.";

class TnVexDPExportacaoBase : public report::TnDMPowerParamcxGrid, public IObserver {
 public:
  void CriarParametros() override;
  void Executar() override;
  void Atualizar(const TNotificacao& notificacao) override;
  void ConfigurarGruposDeDadosFolhaDePagamento() {}
  void ConfigurarWidgets() {}
  void AtualizarWidgets() {}

 private:
  void ExportarGrupo(int empresa, TnCadastrosVex cadastro);
};

class TnVexDPImportacaoBase : public report::TnDMPowerParamcxGrid {
 public:
  void CriarParametros() override;
  void Executar() override;
  void ConfigurarGruposDeDadosFolhaDePagamento() {}
  void ConfigurarWidgets() {}
  void AtualizarWidgets() {}
  void Reimportar();
};

}  // namespace corvane

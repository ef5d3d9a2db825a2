#pragma once
// The pay items the companion portal may offer for variable entries
// (EVENTOKIV), per company and optionally per establishment (none: every
// establishment of the company). The key (company, pay item, sequence) is
// fixed once saved; the sequence is numbered and hidden.
//
// Saving refuses a second row of the same company, pay item and
// establishment (the row being saved is not compared with itself) and the
// worker-credit loan items (structures 97.05.03 and 97.05.04), which only
// their own routine enters.
//
// "Exportar para Outras Empresas" (Ctrl+E) opens the suite's export of the
// company's portal pay items to other companies (TnRuvDPExportaEventoKiv)
// with the selected company, under this screen's own right; nothing
// happens while that process is not installed here.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgChaveDuplicadaEventoKIV =
    "Violação da chave primária. Ocorreu duplicação da chave primária na tabela: EVENTOKIV";
inline constexpr const char* kAcaoExportarEventoKIV = "ExportarEventoKiv";
inline constexpr const char* kCaptionExportarEventoKIV = "Exportar para Outras Empresas";
inline constexpr const char* kClasseExportaEventoKiv = "TnRuvDPExportaEventoKiv";

class TnRuvDMEventoKIV : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;

 private:
  void ChecarDuplicidade();
  void ChecarEmprestimoCredito();
  void ExportarParaOutrasEmpresas();
};

// Read only, ordered by company, pay item and establishment ("Nome"); it
// deletes nothing.
class TnRuvDCEventoKIV : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMEventoKIV_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoKIV_U

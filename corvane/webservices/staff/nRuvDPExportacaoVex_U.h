#pragma once
// The menu entries of the staff platform's registry exchanges: the import
// (TnRuvDPImportacaoVex) and the export (TnRuvDPExportacaoVex), whose work
// is their bases' (nVexDPBases_U), under "110 Arquivos\10 Tavirel\01 Vex",
// each under its own right. The import screen's two actions open the
// fiscal module's parameter and product-group registries by class name
// when that module is loaded (absent here: nothing opens) and then import
// again.
#include "corvane/webservices/staff/nVexDPBases_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

inline constexpr const char* kCaptionImportacaoVex = "VEX - Importação de Cadastros";
inline constexpr const char* kCaptionExportacaoVex = "VEX - Exportação de Cadastros";

class TnRuvDPImportacaoVex : public TnVexDPImportacaoBase {
 public:
  void DepoisConfigurar() override;
  void Executar() override;
  void ExecutarReImportar();

 private:
  void AbrirRegistroFiscal(const char* classe);
};

class TnRuvDPExportacaoVex : public TnVexDPExportacaoBase {
 public:
  void DepoisConfigurar() override;
  void Executar() override;
  void nActCFGParametroExportacaoVEXExecute() {}
};

}  // namespace corvane

namespace nRuvDPExportacaoVex_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPExportacaoVex_U

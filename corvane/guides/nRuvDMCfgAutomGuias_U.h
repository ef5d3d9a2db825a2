#pragma once
// The configurations of the automated tax guides (CFGAUTOMGUIAS): which
// companies (one company or a processing group), which guide families, how
// far a guide's value may be rounded, from which day of the month the
// government is consulted and how finished guides are published on the
// document portal (payroll::UsaVanta, payroll::PegarTipos). A configuration
// is saved only while the portal is set up and the framework's saved search
// of the guides is installed; its send type is chosen once, on creation.
#include <string>

#include "corvane/guides/nDMCfgEnvioVanta_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgArredondamentoCfgGuias =
    "O Valor Máximo de Arredondamento não pode ser superior a R$10";
inline constexpr const char* kMsgDiaConsultaCfgGuias = "O Dia de Consulta deve ser entre 1 a 15. Revise!";
inline constexpr const char* kMsgPesquisaCfgGuias = "A tabela Pesquisa não está atualizada. Por favor verifique...";
// The framework's saved search the guide automation reads.
inline constexpr const char* kGuidPesquisaGuiasAutomatizadas = "2524E096-1733-4C3E-AFB6-C1610FC15A7D";
// The saved search the FGTS Digital guides read.
inline constexpr const char* kGuidPesquisaGuiasFGTSDigital = "41F5A724-00D6-4868-A5D5-EEFCA137055C";

// Its value lists, switches and field expressions are the CFGAUTOMGUIAS
// entries of schema/guias.tbl.
class TnRuvDMCfgAutomGuias : public TnDMCfgEnvioVanta {
 public:
  void nClientDataSetNewRecord() override;
  void ValidarDado() override;

 protected:
  std::string ExpressaoTipoEnvioNuvem() const override;

 private:
  void ChecarArredondamento();
  void ChecarDiaConsulta();
  void ChecarPesquisaInstalada();
};

// The lookup: every column, the day of publication too. Its own bounds and
// families are those a lookup offers (DCTFWeb only).
class TnRuvDCCfgAutomGuias : public fw::TnDMConsulta {
 public:
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMCfgAutomGuias_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCfgAutomGuias_U

#pragma once
// The guide list as the guide strategies work on it
// (TnRuvDPControllerControleTransmissao): the rows of LISTAGUIAAUTOMATIZADA
// of a status, companies, configurations and competence range, with the
// company data and the certificate inscription to log in with, in the list
// dataset's 33 fields (CriarDataSetListaGuia). The guide processes and the
// transmission control screen create it by class name, set its hidden
// parameters, may point it at a dataset of their own with the same fields
// (SetDataSet) and run it.
//
// The filter, in this order: the competence range (pCompetInicial ..
// pCompetFinal, either bound may be empty), the companies (pCodigoEmpresa)
// and configurations (pCodigoConfigOrigem) as interval texts ("1-3;7"), and
// the status (pStatus, a stored TnStatusGuiaAutomatizada value): Todos adds
// nothing, Concluído takes Concluído and Concluído com Intervenção, any other
// that one status. CodigoFuncContr is there for the callers and filters
// nothing.
//
// Compet is "MM/YYYY"; DIAINICIOCONSULTA the date the row may be sent from
// ("yyyy-mm-dd": the configuration's day in the month after the competence).
// No SQL conversion switch is needed: the list statement is written for both
// engines.
//
// Per company (the rows come ordered by company), once: a company whose
// latest eSocial configuration uses a power of attorney logs in with the
// inscription of its first power of attorney in force in the row's
// competence, none when it has none; any other with its own (establishment
// 1's). Rows without an inscription are left out. A termination row
// (CODIGOFUNCCONTR above 0) is described in three CR LF lines: "Empresa: ",
// "Contrato do Empregado: ", "Sequência Rescisão: ".
#include <memory>
#include <string>

#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TnClientDataSet;
}

namespace corvane {

inline constexpr const char* kCaptionControllerControleTransmissao = "Controller Controle de Transmissão";
inline constexpr const char* kPainelControleTransmissaoGuias = "Param Controle Transmissão Guias Automatizadas";

// A list dataset, empty and open, with the 33 fields in their order.
std::unique_ptr<fw::TnClientDataSet> CriarDataSetListaGuia();
// The loader's filter from its parameters' texts (see above).
std::string FiltroListaGuia(std::string_view competInicial, std::string_view competFinal, std::string_view empresas,
                            std::string_view configuracoes, std::string_view status);

class TnRuvDPControllerControleTransmissao : public report::TnDMPowerParam {
 public:
  void DataModuleCreate() override;
  void CriarParametros() override;
  void Executar() override;

  // The dataset Executar fills: the loader's own, or the caller's.
  fw::TnClientDataSet& nClientDataSet() { return FDataSetExterno ? *FDataSetExterno : *FDataSet; }
  void SetDataSet(fw::TnClientDataSet* ADataSet) { FDataSetExterno = ADataSet; }
  // How many power-of-attorney inscriptions the last run asked.
  int ConsultasOutorga() const { return FConsultasOutorga; }

 private:
  std::string InscricaoDaEmpresa(const fw::TnClientDataSet& linha);

  std::unique_ptr<fw::TnClientDataSet> FDataSet;
  fw::TnClientDataSet* FDataSetExterno = nullptr;
  int FConsultasOutorga = 0;
};

}  // namespace corvane

namespace nRuvDPControllerControleTransmissao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPControllerControleTransmissao_U

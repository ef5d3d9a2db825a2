#pragma once
// The worker's contracts in a lawsuit (PROCTRABINFOCONTRATO), the detail of
// the lawsuit header (TnRuvDMeSocialProcTrab): the kind of contract the
// decision recognises, its data, termination, alimony and the competences
// it covers. Its rows record no transaction of their own: they travel in the
// header's S-2500.
//
// The field rules are the PROCTRABINFOCONTRATO entries of
// schema/proctrab_campos.tbl. The module gives the columns that name a
// dictionary entry its choices (kListasDicionarioContrato), and the contract
// kind (TPCONTR) and the repercussion (INDREPERC) their lists by the active
// company's layout: below layout version 12 the form's own (nine kinds, the
// three repercussions of S-1.1), from it the dictionaries' DICTPCONTRPROCTRAB
// and DICINDREPERC.
//
// Leaving CODIGOFUNCCONTR (outside the web client) loads the payroll
// contract's registration, admission, category, regimes, job title,
// part-time code and termination into the row (CarregarFuncContrato); the
// web client calls CarregarFuncContrato by name and gets them as a JSON
// object.
#include <string>
#include <string_view>

#include "nCompetenciasProcTrab_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseProcTrabInfoContrato = "TnRuvDMProcTrabInfoContrato";
inline constexpr const char* kChaveProcTrabInfoContrato = "CODIGOEMPRESA;NRPROCTRAB;CPFTRAB;IDESEQTRAB;SEQUENCIA";

// The contract's registry data for the web client, members in this order:
// MATRICULA, CODIGOCARGO, DTADM, TMPPARC, CLAUASSEC, TPREGTRAB, TPREGPREV,
// CODCATEG, DTDESLIG, CODIGOCAUSA, then CATEGORIG when the contract's own
// category of origin (1 or more) or its loan's (above 0) gives one. A
// contract not found gives the members null.
std::string CarregarFuncContratoJSON(int codigoEmpresa, int codigoFuncContr);

class TnRuvDMProcTrabInfoContrato : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA;NRPROCTRAB;CPFTRAB;IDESEQTRAB"; }
  void DataModuleCreate() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  // The contract's checks (nChecagensContratoProcTrab_U.h).
  void ValidarDado() override;
  void nClientDataSetBeforePost() override;
  // Outside cloud mode: the salary history and the competence rows of the
  // saved contract (nCompetenciasProcTrab_U.h).
  void nClientDataSetAfterPost() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;

  // Copies the payroll contract's data into the current row (put in edit):
  // CODIGOFUNCCONTR (when not 0), MATRICULA, CODIGOCARGO, DTADM, TMPPARC,
  // CLAUASSEC, TPREGTRAB, TPREGPREV, CODCATEG, CATEGORIG as the JSON tells;
  // DTDESLIG and CODIGOCAUSA only from a termination. A contract not found
  // leaves the row as it was.
  void CarregarFuncContrato(int codigoEmpresa, int codigoFuncContr);

  // Published for the web client too (nCompetenciasProcTrab_U.h).
  bool CarregarFuncSalario(int aCodEmpresa, int aCodigoFuncContr, const std::string& aNrProcTrab,
                           const std::string& aCPFTrab, int aIdeSeqTrab, int aSequencia);
  bool ValidaCompetencias(int aCodEmpresa, const std::string& aNrProcTrab, const std::string& aCPFTrab,
                          int aIdeSeqTrab, int aSequencia, fw::TnData aDataInicial, fw::TnData aDataFinal,
                          int aIndReperc, int aCodCateg);
  bool InserirCompetencias(TTipoCompet aTipoCompet, int aCodEmpresa, const std::string& aNrProcTrab,
                           const std::string& aCPFTrab, int aIdeSeqTrab, int aSequencia, fw::TnData aDataInicial,
                           fw::TnData aDataFinal);
  void ExcluirCompetencias(TTipoCompet aTipoCompet, int aCodEmpresa, const std::string& aNrProcTrab,
                           const std::string& aCPFTrab, int aIdeSeqTrab, int aSequencia);

 private:
  void DeclararDetalhes();
  void CarimbarContrato();
};

// Its columns sit on the pages "Informações do contrato" and "Informações
// dos períodos e valores"; the contract is required there.
class TnRuvDCProcTrabInfoContrato : public fw::TnDMConsulta {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMProcTrabInfoContrato_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMProcTrabInfoContrato_U

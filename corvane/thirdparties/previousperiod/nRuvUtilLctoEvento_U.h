#pragma once
// The writer of previous-period items: finds or creates the calculation
// period of a competence, creates the worker's period row (FUNCPERCALCULO and
// its ESOCIALIDEDMDEVS1210 row) and writes, updates or deletes the calculated
// item (CALCULOEVENTO), a teacher's item of one class type (CALCULOPROF) and
// the variable entry (EVENTOVARIAVEL). Every row it writes is of origin 3.
// It runs inside the caller's transaction 1 and commits nothing itself.
//
// Conditions are bound: an item's is (company, period, contract, item); its
// class-type condition adds the previous class type (empty or below 1:
// CODIGOPROFTIPOAULA IS NULL).
//
// A new monthly period (type 1) is paid on the last day of its month when the
// company pays the payroll within the month (CFGEMPRESARUV.PGTOFOLHAMENSALADTO
// 1), else on the fifth business day of the next month (the payment-term
// routine of the payroll rules); a company without configuration row gets
// today. Any other type keeps the header's payment date.
//
// The histories the worker's period row names are those in force on the last
// day of the header's final competence: a worker admitted inside it has them.
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nValor_U.h"

namespace corvane {

// A condition and its bound values.
struct TnFiltroLcto {
  std::string texto;
  fw::TnParametros valores;
};

// " CODIGOEMPRESA = :FEmp AND CODIGOPERCALCULO = :FPer AND CODIGOFUNCCONTR = :FCon AND CODIGOEVENTO = :FEv"
TnFiltroLcto FiltroItemLcto(int empresa, int periodo, int contrato, int evento);
// The item's condition with the class type: IS NULL when tipoAulaOld is empty or below 1.
TnFiltroLcto FiltroTipoAulaLcto(const TnFiltroLcto& item, std::optional<int> tipoAulaOld);

struct TnValoresLcto {
  fw::TnDecimal base, refer, valor;
};

class TnRuvUtilLctoEvento {
 public:
  TnRuvUtilLctoEvento(int codigoEmpresa, fw::TnData competIni, fw::TnData competFim, std::string ideDmDev,
                      bool importacaoESocial, fw::TnData dataPgtoIns, int codigoTipoCalcIns);

  void SetCompet(fw::TnData compet) { FCompet = compet; }
  fw::TnData Compet() const { return FCompet; }
  // The period of (company, type, competence), created when missing.
  TnRuvUtilLctoEvento& VerificaCriaPerCalculo();
  int RetornaCodigoPerCalculoIns() const { return FCodigoPerCalculoIns; }
  void InserirFuncPerCalculo(int codigoFuncContr, int codigoPerCalculo);
  // MAX(campo) of a history table at the final competence (see the .cpp).
  fw::TnValor PegarDataUltimoHistorico(int codigoFuncContr, std::string_view tabela, int codContribSind,
                                       std::string_view campo);
  // The union of the contract at the final competence; empty when none.
  std::string PegarCodigoSidicatoFunc(int codigoFuncContr);

  // Inserts the item, or updates its base and reference; its value is
  // replaced, or with somarValor added to the stored one.
  void AtualizaInsereCalculoEvento(const TnFiltroLcto& filtro, int codigoPerCalculo, int codigoFuncContr,
                                   int codigoEvento, const TnValoresLcto& valores, bool somarValor);
  void AtualizaInsereAulaProf(const TnValoresLcto& valores, int codigoProfTipoAula, int codigoPerCalculo,
                              int codigoFuncContr, int codigoEvento, std::optional<int> codigoProfTipoAulaOld);
  void AtualizaInsereEventoVariavel(const fw::TnDecimal& refer, const fw::TnDecimal& valor,
                                    std::optional<int> codigoProfTipoAula, int codigoPerCalculo, int codigoFuncContr,
                                    int codigoEvento, std::optional<int> codigoProfTipoAulaOld);
  // The teacher's class-type rows of the item, summed.
  TnValoresLcto SomarCalculoProf(const TnFiltroLcto& filtro);
  void DelteCalculoEvento(const TnFiltroLcto& filtro);
  void DeleteEventoVariavel(const TnFiltroLcto& filtro);
  void DeleteCalculoProf(const TnFiltroLcto& filtro);

 private:
  fw::TnData DataPgtoNovoPeriodoMensal() const;
  fw::TnData DataLimiteHistorico() const { return FCompetFim.EhZero() ? FCompetFim : FCompetFim.FimDoMes(); }

  int FCodigoEmpresa;
  int FCodigoTipoCalcIns;
  int FCodigoPerCalculoIns = 0;
  fw::TnData FCompetIni;
  fw::TnData FCompetFim;
  fw::TnData FDataPgtoIns;
  fw::TnData FCompet;
  std::string FIdeDmDev;
  bool FImportacaoESocial;
};

}  // namespace corvane

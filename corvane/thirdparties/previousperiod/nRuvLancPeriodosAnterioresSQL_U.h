#pragma once
// Previous-period entries: what a header (LANCPERANT) hands to the routines
// that stage and post its rows, and the holder of every statement of the
// feature.
//
// TnRuvLancPerAntParams is built fresh from the header row for each holder or
// poster (MontarParametrosLancPerAnt); whoever receives it owns it.
//
// TnRuvLancPeriodosAnterioresSQL (iLancPeriodosAnterioresSQL) gives the
// statement texts and, in PopularGrids, fills the three staging tables:
//   workers (LANCPERANTFUNC)  the company's contracts admitted by the last day
//                             of the range and not dismissed before its start,
//                             with the workplace in force at the range's end;
//   items   (LANCPERANTEV)    the calculated items (CALCULOEVENTO, per class
//                             type of a teacher from CALCULOPROF) of the
//                             header's calculation type in the range, codes
//                             below 5000, of those same workers, numbered
//                             1, 2, 3... per contract, STATUS 1;
//   leaves  (LANCPERANTAFAST) the leaves of those workers that touch the range,
//                             vacations (2) and terminations (7) aside,
//                             STATUS 1.
// Each kind is read with one selection (the contract filter on alias FC, the
// establishment filter on alias FL, both bound) and every staging row is
// written through one statement block in one transaction 1. The holder runs
// no statement outside PopularGrids.
#include <functional>
#include <memory>
#include <string>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

class TnRuvLancPerAntParams {
 public:
  int CodigoEmpresa = 0;
  int CodTipoCalculo = 0;
  fw::TnData CompetInicial;
  fw::TnData CompetFinal;
  fw::TnData FimCompetFinal;  // the last day of the final competence's month
  fw::TnData DataPgto;
  std::string IdeDmDev;

  // Above 0: the selections keep that contract only.
  void SetContratoFiltro(int contrato) { contrato_ = contrato > 0 ? contrato : 0; }
  // Above 0 and with equal competences (set them first): that establishment only.
  void SetEstabFiltro(int estab) { estab_ = estab > 0 && CompetInicial == CompetFinal ? estab : 0; }
  int ContratoFiltro() const { return contrato_; }
  int EstabFiltro() const { return estab_; }
  // " AND FC.CODIGOFUNCCONTR = :ContratoFiltro" (bound) or empty; the same
  // for " AND FL.CODIGOESTAB = :EstabFiltro".
  std::string TextoContratoFiltro() const;
  std::string TextoEstabFiltro() const;
  // Binds the filters the texts name.
  void AdicionarFiltros(fw::TnParametros& parametros) const;

 private:
  int contrato_ = 0;
  int estab_ = 0;
};

// From the header's values: the final competence is the initial one for any
// type but 1; the filters as the setters keep them.
std::unique_ptr<TnRuvLancPerAntParams> MontarParametrosLancPerAnt(int codigoEmpresa, int codigoTipoCalc,
                                                                  fw::TnData competIni, fw::TnData competFim,
                                                                  fw::TnData dataPgto, int codigoFuncContr,
                                                                  int codigoEstab, std::string ideDmDev);

// Runs the work in transaction 1 of the context's connection (joining an
// open one): committed, or rolled back and the error passed on.
void EmTransacaoLancPerAnt(const std::function<void()>& trabalho);

enum class TnTabela { tnFuncionarios, tnEventos, tnAfastamentos };

// The staging table of a kind.
const char* TabelaLancPerAnt(TnTabela tabela);

class iLancPeriodosAnterioresSQL {
 public:
  virtual ~iLancPeriodosAnterioresSQL() = default;
  virtual iLancPeriodosAnterioresSQL& SetarParametros(std::unique_ptr<TnRuvLancPerAntParams> parametros) = 0;
  // The selection of the kind (its two filter places still in it), or its
  // insert template: every column of the staging table as a named parameter.
  virtual std::string PegarSQL(TnTabela tabela, bool ehInsert) const = 0;
  // The pending rows (STATUS <> 1) of :CodigoEmpresa, in posting order.
  virtual std::string PegarCurLancPerAntEv() const = 0;
  virtual std::string PegarCurLancPerAntAfast() const = 0;
  // Inserts into AFASTAMENTO the staged leaves of :CodigoEmpresa with STATUS 2
  // or 3, or updates the situation, end and loss flags of the leave of the
  // same key (constraint PKAFASTAMENTO), for the connection's engine.
  virtual std::string PegarUpsertAfastamentos() const = 0;
  virtual std::string PegarDeleteAfastamentos() const = 0;
  virtual void PopularGrids() = 0;
};

class TnRuvLancPeriodosAnterioresSQL final : public iLancPeriodosAnterioresSQL {
 public:
  static std::shared_ptr<iLancPeriodosAnterioresSQL> New();

  iLancPeriodosAnterioresSQL& SetarParametros(std::unique_ptr<TnRuvLancPerAntParams> parametros) override;
  std::string PegarSQL(TnTabela tabela, bool ehInsert) const override;
  std::string PegarCurLancPerAntEv() const override;
  std::string PegarCurLancPerAntAfast() const override;
  std::string PegarUpsertAfastamentos() const override;
  std::string PegarDeleteAfastamentos() const override;
  void PopularGrids() override;

 private:
  const TnRuvLancPerAntParams& Parametros() const;
  fw::TnParametros ParametrosSelecao(TnTabela tabela) const;

  std::unique_ptr<TnRuvLancPerAntParams> FParametros;
};

}  // namespace corvane

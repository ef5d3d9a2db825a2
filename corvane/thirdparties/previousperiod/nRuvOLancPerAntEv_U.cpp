/*
 * Walks the pending rows of the staging table and turns each into calls on one writer object,
 * which does the SQL on the calculation tables. The writer carries a current competence, and the
 * period lookup depends on it, so each branch sets the competence before asking for a period. The
 * contract and competence of the previous row are remembered to avoid repeating the check for the
 * worker's period row. The cursor and the writer last for one run and are dropped whether it
 * succeeds or fails.
 */
#include "nRuvOLancPerAntEv_U.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "nRuvUtilLctoEvento_U.h"
#include "nStatusLancPerAnt_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"

namespace corvane {

using namespace fw;

namespace {

std::optional<int> InteiroDaLinha(const TnClientDataSet& linha, const char* campo) {
  const TnField& f = linha.FieldByName(campo);
  return f.EhNulo() ? std::nullopt : std::optional<int>(f.ComoInteger());
}

// Null, zero and negative all mean no class type, so the filters built later look for a NULL class
// instead of a class 0.
std::optional<int> ClasseValida(std::optional<int> classe) {
  return classe && *classe > 0 ? classe : std::nullopt;
}

// The class type last posted: CODIGOPROFTIPOAULAOLD, else the row's own.
std::optional<int> ClasseAnterior(const TnClientDataSet& linha) {
  const std::optional<int> old = ClasseValida(InteiroDaLinha(linha, "CODIGOPROFTIPOAULAOLD"));
  return old ? old : ClasseValida(InteiroDaLinha(linha, "CODIGOPROFTIPOAULA"));
}

TnDecimal Decimal(const TnClientDataSet& linha, const char* campo, int escala) {
  const TnField& f = linha.FieldByName(campo);
  return f.EhNulo() ? TnDecimal() : f.ComoDecimal().Arredondar(escala);
}

// Moves the date to the first of its month, so that competences compare by month: 17/03/2024 and
// 01/03/2024 are the same one.
TnData Competencia(const TnValor& v) { return v.EhNulo() ? TnData() : v.ComoData().InicioDoMes(); }

// The item and competence last posted: the OLD columns, else the row's own.
int EventoGravado(const TnClientDataSet& linha) {
  return InteiroDaLinha(linha, "CODIGOEVENTOOLD").value_or(linha.FieldByName("CODIGOEVENTO").ComoInteger());
}
TnData CompetGravada(const TnClientDataSet& linha) {
  const TnValor old = linha.FieldByName("COMPETOLD").Valor();
  return old.EhNulo() ? Competencia(linha.FieldByName("COMPET").Valor()) : Competencia(old);
}

}  // namespace

std::shared_ptr<iOLancPerAntEv> TnRuvOLancPerAntEv::New() { return std::make_shared<TnRuvOLancPerAntEv>(); }

TnRuvOLancPerAntEv::TnRuvOLancPerAntEv() = default;
TnRuvOLancPerAntEv::~TnRuvOLancPerAntEv() = default;

iOLancPerAntEv& TnRuvOLancPerAntEv::SetarParametros(std::unique_ptr<TnRuvLancPerAntParams> parametros) {
  FParametros = std::move(parametros);
  return *this;
}

// Built on first use from the parameters then in force, so it must not be called before they are
// set. Later calls return the same object, with the competence and payment date it has reached;
// LancarEventos drops it, so the next run starts from its own parameters.
TnRuvUtilLctoEvento& TnRuvOLancPerAntEv::Writer() {
  if (!FUtilLctoEvento)
    FUtilLctoEvento = std::make_unique<TnRuvUtilLctoEvento>(
        FParametros->CodigoEmpresa, FParametros->CompetInicial, FParametros->CompetFinal, FParametros->IdeDmDev,
        false, FParametros->DataPgto, FParametros->CodTipoCalculo);
  return *FUtilLctoEvento;
}

void TnRuvOLancPerAntEv::LancarEventos() {
  if (!FParametros) throw std::logic_error("Lançamento de Períodos Anteriores sem parâmetros");
  // The object may run more than once. Without this reset, the first row of a new run could match
  // the last row of the previous one and skip the check for the worker's period row.
  FUltCodigoFuncContr = -1;
  FUltCompet = TnData();
  try {
    EmTransacaoLancPerAnt([&] {
      const auto sql = TnRuvLancPeriodosAnterioresSQL::New();
      FCurEventos = ExecutarSQL(sql->PegarCurLancPerAntEv(), {{"CodigoEmpresa", FParametros->CodigoEmpresa}});
      LancarLinhas();
    });
  } catch (const std::exception& e) {
    FCurEventos.reset();
    FUtilLctoEvento.reset();
    throw std::runtime_error(std::string(kMsgProblemasGravarEventos) + e.what());
  }
  FCurEventos.reset();
  FUtilLctoEvento.reset();
}

void TnRuvOLancPerAntEv::LancarLinhas() {
  TnClientDataSet& linha = *FCurEventos;
  for (linha.First(); !linha.Eof(); linha.Next()) {
    FCodigoFuncContr = linha.FieldByName("CODIGOFUNCCONTR").ComoInteger();
    FCompet = Competencia(linha.FieldByName("COMPET").Valor());
    Writer().SetCompet(FCompet);
    // A null status becomes -1, which no branch takes, so such a row writes nothing.
    const int status = InteiroDaLinha(linha, "STATUS").value_or(-1);
    if (status == kStatusLancDeletado) {
      // The stored item goes from the period it was posted in.
      const TnData gravada = CompetGravada(linha);
      // Must come before PeriodoDaLinha, which compares the stored competence with the writer's.
      Writer().SetCompet(gravada);
      const int periodo = PeriodoDaLinha(linha);
      if (FCodigoFuncContr != FUltCodigoFuncContr || gravada != FUltCompet)
        Writer().InserirFuncPerCalculo(FCodigoFuncContr, periodo);
      LancarExclusao(linha, periodo, EventoGravado(linha));
      FCompet = gravada;
    } else if (status == kStatusLancModificado || status == kStatusLancInclusao) {
      const bool modificado = status == kStatusLancModificado;
      // For example, a row posted as item 120 in 03/2024 and changed to item 130 in 04/2024 has
      // item 120 deleted from the March period; the writer then moves to April and item 130 is
      // written in the April period.
      if (modificado && (EventoGravado(linha) != linha.FieldByName("CODIGOEVENTO").ComoInteger() ||
                         CompetGravada(linha) != FCompet)) {
        // Item or competence changed: the stored item leaves first.
        Writer().SetCompet(CompetGravada(linha));
        LancarExclusao(linha, PeriodoDaLinha(linha), EventoGravado(linha));
        Writer().SetCompet(FCompet);
      }
      const int periodo = PeriodoDaLinha(linha);
      // InserirFuncPerCalculo does nothing when the worker's row exists, so calling it again would
      // do no harm; the test spares its query for consecutive rows of one contract and competence.
      if (FCodigoFuncContr != FUltCodigoFuncContr || FCompet != FUltCompet)
        Writer().InserirFuncPerCalculo(FCodigoFuncContr, periodo);
      LancarGravacao(linha, periodo, modificado);
    }
    FUltCodigoFuncContr = FCodigoFuncContr;
    FUltCompet = FCompet;
  }
}

// The row's stored period serves the competence it was loaded with; any other
// competence (or a typed row) finds or creates its period. The writer's
// competence says which one is asked for.
int TnRuvOLancPerAntEv::PeriodoDaLinha(const TnClientDataSet& linha) {
  const std::optional<int> periodo = InteiroDaLinha(linha, "CODIGOPERCALCULO");
  // With stored period 57 for 03/2024, the answer is 57 while the writer stands on 03/2024; once
  // it stands on 04/2024, the period of that month is looked up or created.
  if (periodo && *periodo > 0 && CompetGravada(linha) == Writer().Compet()) return *periodo;
  return Writer().VerificaCriaPerCalculo().RetornaCodigoPerCalculoIns();
}

bool TnRuvOLancPerAntEv::EhProfessor(int contrato) {
  return payroll::FormaCalculoFuncEhProfessor(FParametros->CodigoEmpresa, contrato) &&
         payroll::EmpresaUtilizaCalculoProf(FParametros->CodigoEmpresa);
}

void TnRuvOLancPerAntEv::LancarExclusao(const TnClientDataSet& linha, int periodo, int evento) {
  TnRuvUtilLctoEvento& w = Writer();
  const TnFiltroLcto item = FiltroItemLcto(FParametros->CodigoEmpresa, periodo, FCodigoFuncContr, evento);
  const std::optional<int> classeOld = ClasseAnterior(linha);
  w.DelteCalculoEvento(item);
  if (EhProfessor(FCodigoFuncContr)) {
    const TnFiltroLcto classe = FiltroTipoAulaLcto(item, classeOld);
    w.DeleteEventoVariavel(classe);
    w.DeleteCalculoProf(classe);
  } else {
    // The filter has no class type here, so the item's variable entries go whatever class they
    // carry.
    w.DeleteEventoVariavel(item);
  }
}

void TnRuvOLancPerAntEv::LancarGravacao(const TnClientDataSet& linha, int periodo, bool modificado) {
  TnRuvUtilLctoEvento& w = Writer();
  const int evento = linha.FieldByName("CODIGOEVENTO").ComoInteger();
  const TnFiltroLcto item = FiltroItemLcto(FParametros->CodigoEmpresa, periodo, FCodigoFuncContr, evento);
  const TnValoresLcto proprios{Decimal(linha, "BASEEVENTO", 9), Decimal(linha, "REFEREVENTO", 2),
                               Decimal(linha, "VALOREVENTO", 2)};
  // The new class is what gets written, the old one is what the stored row is searched by: a row
  // changed from class 3 to 5 finds the row of class 3 and turns it into class 5.
  const std::optional<int> classe = ClasseValida(InteiroDaLinha(linha, "CODIGOPROFTIPOAULA"));
  const std::optional<int> classeOld = ClasseAnterior(linha);
  const bool professor = EhProfessor(FCodigoFuncContr);
  if (professor) {
    // The class type first: the calculated item is the sum of the teacher's
    // class types, this one included.
    if (classe) w.AtualizaInsereAulaProf(proprios, *classe, periodo, FCodigoFuncContr, evento, classeOld);
    // The sum already holds all the class types stored, so it replaces the item's value: classes
    // of 100 and 50 give 150. Adding it to the stored value would count the earlier classes twice.
    w.AtualizaInsereCalculoEvento(item, periodo, FCodigoFuncContr, evento, w.SomarCalculoProf(item), false);
  } else {
    // A corrected row replaces what is stored; typed rows add up.
    w.AtualizaInsereCalculoEvento(item, periodo, FCodigoFuncContr, evento, proprios, !modificado);
  }
  // For a teacher, only the entry of the previous class type is removed, and those of the item's
  // other classes stay.
  const TnFiltroLcto variavel = professor ? FiltroTipoAulaLcto(item, classeOld) : item;
  if (linha.FieldByName("VARIAVEL").ComoString() == "1")
    w.AtualizaInsereEventoVariavel(proprios.refer, proprios.valor, classe, periodo, FCodigoFuncContr, evento,
                                   classeOld);
  else
    w.DeleteEventoVariavel(variavel);
}

}  // namespace corvane

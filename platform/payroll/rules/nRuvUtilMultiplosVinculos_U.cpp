#include "nRuvUtilMultiplosVinculos_U.h"

#include <cstdio>

#include "nRegrasFolha_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nValor_U.h"

namespace payroll {

using namespace fw;

namespace {

// Ranges as the statements compare them: an open end is the last month the
// engines keep, a new row's previous key the zero date no row holds.
const TnData kFimEmAberto = TnData::DeAnoMesDia(9999, 12, 1);

TnValor Fim(TnData d) { return TnValor(d.EhZero() ? kFimEmAberto : d); }

// Another range of the same link that shares a month with [:INICIO, :FIM].
constexpr const char* kTextoFaixaFunc =
    "SELECT COUNT(*) FROM MULTIPLOVINCULOFUNC WHERE TIPOMULTVINCULO = :TIPOMULTVINCULO AND "
    "INSCRFEDERAL = :INSCRFEDERAL AND TIPOVINCULO = :TIPOVINCULO AND CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "CODIGOFUNCCONTR = :CODIGO AND COMPETINI <> :ANTERIOR AND COMPETINI <= :FIM AND "
    "(COMPETFIM IS NULL OR COMPETFIM >= :INICIO)";
constexpr const char* kTextoFaixaTerc =
    "SELECT COUNT(*) FROM MULTIPLOVINCULOTERC WHERE TIPOMULTVINCULO = :TIPOMULTVINCULO AND "
    "INSCRFEDERAL = :INSCRFEDERAL AND TIPOVINCULO = :TIPOVINCULO AND CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "CODIGOTERC = :CODIGO AND COMPETINI <> :ANTERIOR AND COMPETINI <= :FIM AND "
    "(COMPETFIM IS NULL OR COMPETFIM >= :INICIO)";
constexpr const char* kTextoVigenciaForaTavirel =
    "SELECT COUNT(*) FROM MULTIPLOVINCFORATAVIREL WHERE TIPOMULTVINCULO = :TIPOMULTVINCULO AND "
    "INSCRFEDERAL = :INSCRFEDERAL AND CODIGOOUTEMP = :CODIGOOUTEMP AND DATAINICIAL <> :ANTERIOR AND "
    "DATAINICIAL <= :FIM AND (DATAFINAL IS NULL OR DATAFINAL >= :INICIO)";
constexpr const char* kTextoFaixaBase =
    "SELECT COUNT(*) FROM MULTVINCFORATAVIRELBASE WHERE TIPOMULTVINCULO = :TIPOMULTVINCULO AND "
    "INSCRFEDERAL = :INSCRFEDERAL AND CODIGOOUTEMP = :CODIGOOUTEMP AND DATAINICIAL = :DATAINICIAL AND "
    "NOT (COMPETINICIAL = :INICIALANTERIOR AND COMPETFINAL = :FINALANTERIOR) AND "
    "COMPETINICIAL <= :FIM AND COMPETFINAL >= :INICIO";

TnParametros Pessoa(const TnParamMultVinculo& p) {
  TnParametros r;
  r.Tipado("TIPOMULTVINCULO", TnValor(p.tipoMultVinculo), TnTipoCampo::SmallInt)
      .Tipado("INSCRFEDERAL", TnValor(p.cpf), TnTipoCampo::String);
  return r;
}

bool Conta(const char* sql, const TnParametros& p) {
  auto ds = ExecutarSQL(sql, p);
  return !ds->IsEmpty() && !ds->Fields(0).EhNulo() && ds->Fields(0).ComoInteger() > 0;
}

void ChecarOrdem(TnData inicial, TnData final, const char* mensagem) {
  if (!inicial.EhZero() && !final.EhZero() && final < inicial) throw EnRegraFolha(mensagem);
}

void ChecarFaixaContrato(const char* sql, const TnParamMultVinculo& p, int codigo) {
  ChecarOrdem(p.competInicial, p.competFinal, kMsgMultVincCompetFinalMenor);
  TnParametros q = Pessoa(p);
  q.Tipado("TIPOVINCULO", TnValor(p.tipoVinculo), TnTipoCampo::SmallInt)
      .Tipado("CODIGOEMPRESA", TnValor(p.codigoEmpresa), TnTipoCampo::SmallInt)
      .Tipado("CODIGO", TnValor(codigo), TnTipoCampo::Integer)
      .Tipado("ANTERIOR", TnValor(p.competInicialAnterior), TnTipoCampo::Date)
      .Tipado("FIM", Fim(p.competFinal), TnTipoCampo::Date)
      .Tipado("INICIO", TnValor(p.competInicial), TnTipoCampo::Date);
  if (Conta(sql, q)) throw EnRegraFolha(kMsgMultVincCompetSobreposta);
}

void ChecarFaixaBase(const TnParamMultVinculo& p) {
  ChecarOrdem(p.competInicial, p.competFinal, kMsgMultVincCompetFinalMenor);
  TnParametros q = Pessoa(p);
  q.Tipado("CODIGOOUTEMP", TnValor(p.codigoOutEmp), TnTipoCampo::Integer)
      .Tipado("DATAINICIAL", TnValor(p.dataInicial), TnTipoCampo::Date)
      .Tipado("INICIALANTERIOR", TnValor(p.competInicialAnterior), TnTipoCampo::Date)
      .Tipado("FINALANTERIOR", TnValor(p.competFinalAnterior), TnTipoCampo::Date)
      .Tipado("FIM", Fim(p.competFinal), TnTipoCampo::Date)
      .Tipado("INICIO", TnValor(p.competInicial), TnTipoCampo::Date);
  if (Conta(kTextoFaixaBase, q)) throw EnRegraFolha(kMsgMultVincBaseSobreposta);
}

}  // namespace

std::string CPFSomenteDigitos(std::string_view cpf) {
  std::string d = SomenteDigitos(cpf);
  return d.empty() ? std::string("0") : d;
}

void TnTabMultVinculoFunc::Gravar() { ChecarFaixaContrato(kTextoFaixaFunc, parametros_, parametros_.codigoFuncContr); }

void TnTabMultVinculoTerc::Gravar() { ChecarFaixaContrato(kTextoFaixaTerc, parametros_, parametros_.codigoTerc); }

void TnTabMultVinculoForaTavirel::Gravar() {
  const TnParamMultVinculo& p = parametros_;
  ChecarOrdem(p.dataInicial, p.dataFinal, kMsgMultVincVigenciaFinalMenor);
  TnParametros q = Pessoa(p);
  q.Tipado("CODIGOOUTEMP", TnValor(p.codigoOutEmp), TnTipoCampo::Integer)
      .Tipado("ANTERIOR", TnValor(p.dataInicialAnterior), TnTipoCampo::Date)
      .Tipado("FIM", Fim(p.dataFinal), TnTipoCampo::Date)
      .Tipado("INICIO", TnValor(p.dataInicial), TnTipoCampo::Date);
  if (Conta(kTextoVigenciaForaTavirel, q)) throw EnRegraFolha(kMsgMultVincVigenciaSobreposta);
}

void TnTabMultVinculoForaTavirelBase::Gravar() { ChecarFaixaBase(parametros_); }

// The validity is compared by month: a contract from 15/03 takes bases from
// 03 on.
void TnInsMultVincForaTavirelBase::VerificarDataCompetencia() {
  const TnParamMultVinculo& p = parametros_;
  ChecarOrdem(p.competInicial, p.competFinal, kMsgMultVincCompetFinalMenor);
  const bool antes = !p.dataInicial.EhZero() && !p.competInicial.EhZero() &&
                     p.competInicial.InicioDoMes() < p.dataInicial.InicioDoMes();
  const bool depois = !p.dataFinal.EhZero() && !p.competFinal.EhZero() &&
                      p.competFinal.InicioDoMes() > p.dataFinal.InicioDoMes();
  if (antes || depois) {
    const std::string fim = p.dataFinal.EhZero() ? std::string("em aberto") : p.dataFinal.ParaTextoBR();
    char texto[256];
    std::snprintf(texto, sizeof texto, kMsgMultVincBaseForaVigencia, p.dataInicial.ParaTextoBR().c_str(),
                  fim.c_str());
    throw EnRegraFolha(texto);
  }
  ChecarFaixaBase(p);
}

}  // namespace payroll

#include "nRuvDPCorrecaoPerAquisSuspensao_U.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;
using namespace report;

namespace {

constexpr const char* kSQLPeriodos =
    "SELECT DATAINICIAL, DATAFINAL, SITPERIODO, DIASAFAST, DIASLICREM, DIASSERVMILIT, DATALIMPGTO FROM PERIODOAQUIS "
    "WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C ORDER BY DATAINICIAL";
constexpr const char* kSQLAfastamentos =
    "SELECT A.DATAAFAST, A.DATATERMINO, A.DATAPREVTERMINO, A.ENVIARDATATERMINOESOCIAL, A.DIASLICMEDICA, "
    "S.PERDEFERIAS FROM AFASTAMENTO A JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT WHERE A.CODIGOEMPRESA = :E AND "
    "A.CODIGOFUNCCONTR = :C AND S.PERDEFERIAS IN (1, 2, 3) ORDER BY A.DATAAFAST, A.SEQ";
constexpr const char* kSQLAtualizarPeriodo =
    "UPDATE PERIODOAQUIS SET SITPERIODO = :SITPERIODO, DIASAFAST = :DIASAFAST, DIASLICREM = :DIASLICREM, "
    "DIASSERVMILIT = :DIASSERVMILIT, DATAFINAL = :DATAFINAL, DATALIMPGTO = :DATALIMPGTO, CODIGOUSUARIO = "
    ":CODIGOUSUARIO, DATAHORALCTO = :DATAHORALCTO, ORIGEMDADO = 1 WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = "
    ":C AND DATAINICIAL = :D";

struct TnPeriodo {
  TnData inicio, fim, limite;
  int situacao = 0, diasAfast = 0, diasLicRem = 0, diasServMilit = 0;
};

struct TnAfastamento {
  TnData inicio, termino;  // termino zero: no end
  int diasLicMedica = 0, familia = 0;
};

std::vector<TnPeriodo> LerPeriodos(TnDMConexao& con, const TnParametros& chave) {
  std::vector<TnPeriodo> r;
  auto cur = con.Abrir(kSQLPeriodos, chave);
  for (cur->First(); !cur->Eof(); cur->Next())
    r.push_back({.inicio = DataOuVazia(cur->FieldByName("DATAINICIAL").Valor()),
                 .fim = DataOuVazia(cur->FieldByName("DATAFINAL").Valor()),
                 .limite = DataOuVazia(cur->FieldByName("DATALIMPGTO").Valor()),
                 .situacao = InteiroOuZero(cur->FieldByName("SITPERIODO").Valor()),
                 .diasAfast = InteiroOuZero(cur->FieldByName("DIASAFAST").Valor()),
                 .diasLicRem = InteiroOuZero(cur->FieldByName("DIASLICREM").Valor()),
                 .diasServMilit = InteiroOuZero(cur->FieldByName("DIASSERVMILIT").Valor())});
  return r;
}

std::vector<TnAfastamento> LerAfastamentos(TnDMConexao& con, const TnParametros& chave) {
  std::vector<TnAfastamento> r;
  auto cur = con.Abrir(kSQLAfastamentos, chave);
  for (cur->First(); !cur->Eof(); cur->Next()) {
    const std::string envio(ApararEspacos(cur->FieldByName("ENVIARDATATERMINOESOCIAL").Valor().EhNulo()
                                              ? std::string()
                                              : cur->FieldByName("ENVIARDATATERMINOESOCIAL").Valor().ComoString()));
    TnData termino;
    if (envio == "1") termino = DataOuVazia(cur->FieldByName("DATATERMINO").Valor());
    if (envio == "2") termino = DataOuVazia(cur->FieldByName("DATAPREVTERMINO").Valor());
    r.push_back({.inicio = DataOuVazia(cur->FieldByName("DATAAFAST").Valor()),
                 .termino = termino,
                 .diasLicMedica = std::max(InteiroOuZero(cur->FieldByName("DIASLICMEDICA").Valor()), 0),
                 .familia = InteiroOuZero(cur->FieldByName("PERDEFERIAS").Valor())});
  }
  return r;
}

// The days of the leave inside [de, ate], counted from its start moved on by
// its medical-leave days; 0 when they do not meet.
int DiasDentro(const TnAfastamento& a, TnData de, TnData ate) {
  const TnData inicio = std::max(a.inicio.SomarDias(a.diasLicMedica), de);
  const TnData fim = a.termino.EhZero() ? ate : std::min(a.termino, ate);
  return fim < inicio ? 0 : fim.Dias() - inicio.Dias() + 1;
}

int DiasDaFamilia(const std::vector<TnAfastamento>& afastamentos, int familia, TnData de, TnData ate) {
  int dias = 0;
  for (const TnAfastamento& a : afastamentos)
    if (a.familia == familia) dias += DiasDentro(a, de, ate);
  return dias;
}

// The days that lengthen a period: the whole length of the leaves of the
// family that start inside it (a leave without an end adds none).
int DiasProrrogacao(const std::vector<TnAfastamento>& afastamentos, TnData de, TnData ate) {
  int dias = 0;
  for (const TnAfastamento& a : afastamentos)
    if (a.familia == kPerdeFeriasProrroga && !a.termino.EhZero() && a.inicio >= de && a.inicio <= ate &&
        a.termino >= a.inicio)
      dias += a.termino.Dias() - a.inicio.Dias() + 1;
  return dias;
}

}  // namespace

void CorrigirPeriodosAquisSuspensao(int empresa, int contrato) {
  TnContextoHost& ctx = TnContextoHost::Atual();
  TnDMConexao& con = ctx.Conexao();
  const TnParametros chave{{"E", empresa}, {"C", contrato}};
  const std::vector<TnPeriodo> periodos = LerPeriodos(con, chave);
  const std::vector<TnAfastamento> afastamentos = LerAfastamentos(con, chave);
  const auto usuario = static_cast<std::int16_t>(std::max(ctx.CodigoUsuario(), 0));
  con.StartTransaction(1);
  try {
    for (std::size_t i = 0; i < periodos.size(); ++i) {
      const TnPeriodo& p = periodos[i];
      if (p.situacao != kSitPeriodoAquisAberto && p.situacao != kSitPeriodoAquisQuitadoAfastamento &&
          p.situacao != kSitPeriodoAquisQuitadoLicRem)
        continue;
      TnPeriodo novo = p;
      const int dias6 = DiasDaFamilia(afastamentos, kPerdeFeriasMaisDe6Meses, p.inicio, p.fim);
      const int dias30 = DiasDaFamilia(afastamentos, kPerdeFeriasLicRemMaisDe30Dias, p.inicio, p.fim);
      if (dias6 > kLimiteDiasAfastamento && p.situacao != kSitPeriodoAquisQuitadoLicRem) {
        novo.situacao = kSitPeriodoAquisQuitadoAfastamento;
        novo.diasAfast = dias6;
      } else if (dias30 > kLimiteDiasLicRem && p.situacao != kSitPeriodoAquisQuitadoAfastamento) {
        novo.situacao = kSitPeriodoAquisQuitadoLicRem;
        novo.diasLicRem = dias30;
      } else if (p.situacao != kSitPeriodoAquisAberto) {
        // The leave that settled it no longer holds enough days.
        novo.situacao = kSitPeriodoAquisAberto;
        novo.diasAfast = dias6;
        novo.diasLicRem = dias30;
      }
      if (novo.situacao == kSitPeriodoAquisAberto) {
        const TnData padrao = p.inicio.SomarAnos(1).SomarDias(-1);
        const int prorrogacao = DiasProrrogacao(afastamentos, p.inicio, p.fim);
        const TnData fim = padrao.SomarDias(prorrogacao);
        const bool seguinteDentro = i + 1 < periodos.size() && periodos[i + 1].inicio <= fim;
        if (prorrogacao > 0 && fim > p.fim && !seguinteDentro) {
          novo.fim = fim;
          if (!p.limite.EhZero()) novo.limite = p.limite.SomarDias(fim.Dias() - p.fim.Dias());
          novo.diasServMilit = prorrogacao;
        }
      }
      if (novo.situacao == p.situacao && novo.diasAfast == p.diasAfast && novo.diasLicRem == p.diasLicRem &&
          novo.diasServMilit == p.diasServMilit && novo.fim == p.fim && novo.limite == p.limite)
        continue;
      con.Executar(kSQLAtualizarPeriodo,
                   TnParametros{{"SITPERIODO", novo.situacao},
                                {"DIASAFAST", novo.diasAfast},
                                {"DIASLICREM", novo.diasLicRem},
                                {"DIASSERVMILIT", novo.diasServMilit},
                                {"DATAFINAL", novo.fim},
                                {"DATALIMPGTO", novo.limite.EhZero() ? TnValor() : TnValor(novo.limite)},
                                {"CODIGOUSUARIO", usuario},
                                {"DATAHORALCTO", TnDataHora::Agora()},
                                {"E", empresa},
                                {"C", contrato},
                                {"D", p.inicio}});
    }
    con.Commit(1);
  } catch (...) {
    con.RollBack(1);
    throw;
  }
}

void TnRuvDPCorrecaoPerAquisSuspensao::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params().AddItem("pCodigoEmpresa", "Empresa", {TnTipoCampo::Integer}).SetRequired(true);
  Params().AddItem("pCodigoFuncContr", "Contrato", {TnTipoCampo::Integer}).SetRequired(true);
}

void TnRuvDPCorrecaoPerAquisSuspensao::Executar() {
  TnDMPowerParam::Executar();
  CorrigirPeriodosAquisSuspensao(Param("pCodigoEmpresa").AsInteger(), Param("pCodigoFuncContr").AsInteger());
}

}  // namespace payroll

namespace nRuvDPCorrecaoPerAquisSuspensao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<payroll::TnRuvDPCorrecaoPerAquisSuspensao>());
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPCorrecaoPerAquisSuspensao_U

#include "nruvODadosGPS_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"

namespace corvane {

using namespace fw;

namespace {

// The row of the latest start date on or before the date asked for, with
// the company's option in force at that start.
constexpr const char* kSQLGPS =
    "select g.PercDirAuton, g.CodigoImposto, g.VariacaoImposto, g.CodigoImposto13, g.VariacaoImposto13, "
    "g.Terceiros, g.CodigoImpostoTerc, g.VariacaoImpostoTerc, g.CodigoImpostoTerc13, g.VariacaoImpostoTerc13, "
    "g.PercParteEmp, G.PercParteSAT, g.PercParteTerc, g.PercEntFinanc, g.DataInicial, "
    "g.PercCoopTrab, g.PercIsencaoFilant, G.PercAcrescFAP, g.PercRATComProc, g.PercFAPComProc, g.PercTerComProc, "
    "g.CodigoProcessoJudAdmRat, g.CodigoProcessoJudAdmFap, g.CodigoProcessoJudAdmTer, C.Tipoenquad, G.CodigoFPAS, "
    "coalesce(O.AtivComComitante, '0') AtivComComitante, O.PorteEmp from GPS g "
    "left join CfgEmpresaPell C on C.Codigoempresa = G.CodigoEmpresa "
    "left join CFGEMPRESARUVOPCAO O on O.CODIGOEMPRESA = G.CODIGOEMPRESA and O.DATAOPCAO = (select "
    "max(OS.DATAOPCAO) from CFGEMPRESARUVOPCAO OS where OS.CODIGOEMPRESA = G.CODIGOEMPRESA and "
    "OS.DATAOPCAO <= G.DataInicial) "
    "where g.CodigoEmpresa = :pCodigoEmpresa and g.CodigoTabGPS = :pCodigoTabGPS and g.DataInicial = (select "
    "max(g1.DataInicial) from gps g1 where g1.CodigoEmpresa = g.CodigoEmpresa and g1.CodigoTabGPS = "
    "g.CodigoTabGPS and g1.DataInicial <= :pDataInicial) order by g.DataInicial ";

TnDecimal Decimal(const TnField* f) { return !f || f->EhNulo() ? TnDecimal() : f->ComoDecimal(); }
int Inteiro(const TnField* f) { return f ? InteiroDoValor(f->Valor()) : 0; }

}  // namespace

TnDadosGPS::TnDadosGPS() = default;
TnDadosGPS::~TnDadosGPS() = default;

void TnDadosGPS::SetCodigoEmpresa(int v) {
  codigoEmpresa_ = v;
  CarregarSeMudou();
}

void TnDadosGPS::SetDataInicial(TnData v) {
  dataInicial_ = v;
  CarregarSeMudou();
}

void TnDadosGPS::CarregarSeMudou() {
  if (carregado_ != std::tuple{codigoEmpresa_, codigoTabGPS_, dataInicial_}) GetDados();
}

void TnDadosGPS::GetDados() {
  const TnParametros chave{
      {"pCodigoEmpresa", codigoEmpresa_}, {"pCodigoTabGPS", codigoTabGPS_}, {"pDataInicial", dataInicial_}};
  if (curDados) {
    RefreshSQL(*curDados, chave);
    TnFieldMapper::MapearFields(PegarMapa<TnMapGPS>(*curDados), *curDados);
  } else {
    curDados = ExecutarSQL(kSQLGPS, chave);
  }
  curDados->First();
  vazio_ = curDados->IsEmpty();
  LerLinha();
  AplicarProcessos();
  carregado_ = std::tuple{codigoEmpresa_, codigoTabGPS_, dataInicial_};
  if (AlteraImposto) AlteraImposto();
}

void TnDadosGPS::LerLinha() {
  TnMapGPS vaziaMapa;
  const TnMapGPS& m = vazio_ ? vaziaMapa : PegarMapa<TnMapGPS>(*curDados);
  PercDirAuton = Decimal(m.PercDirAuton);
  CodigoImposto = Inteiro(m.CodigoImposto);
  VariacaoImposto = Inteiro(m.VariacaoImposto);
  CodigoImposto13 = Inteiro(m.CodigoImposto13);
  VariacaoImposto13 = Inteiro(m.VariacaoImposto13);
  Terceiros = Inteiro(m.Terceiros);
  CodigoImpostoTerc = Inteiro(m.CodigoImpostoTerc);
  VariacaoImpostoTerc = Inteiro(m.VariacaoImpostoTerc);
  CodigoImpostoTerc13 = Inteiro(m.CodigoImpostoTerc13);
  VariacaoImpostoTerc13 = Inteiro(m.VariacaoImpostoTerc13);
  PercParteEmp = Decimal(m.PercParteEmp);
  PercParteSAT = Decimal(m.PercParteSAT);
  PercParteTerc = Decimal(m.PercParteTerc);
  PercEntFinanc = Decimal(m.PercEntFinanc);
  Data = !m.DataInicial ? TnData() : DataOuVazia(*m.DataInicial);
  PercIsencaoFilant = Decimal(m.PercIsencaoFilant);
  PercAcrescFAP = Decimal(m.PercAcrescFAP);
  PercRATComProc = Decimal(m.PercRATComProc);
  PercFAPComProc = Decimal(m.PercFAPComProc);
  PercTerComProc = Decimal(m.PercTerComProc);
  CodigoProcessoJudAdmRat = Inteiro(m.CodigoProcessoJudAdmRat);
  CodigoProcessoJudAdmFap = Inteiro(m.CodigoProcessoJudAdmFap);
  CodigoProcessoJudAdmTer = Inteiro(m.CodigoProcessoJudAdmTer);
  Tipoenquad = Inteiro(m.Tipoenquad);
  CodigoFPAS = Inteiro(m.CodigoFPAS);
  AtivComComitante = Inteiro(m.AtivComComitante);
  PorteEmp = Inteiro(m.PorteEmp);
}

// A process on the RAT, the FAP or the other entities' share replaces that
// rate by the one the process sets.
void TnDadosGPS::AplicarProcessos() {
  if (CodigoProcessoJudAdmRat > 0) PercParteSAT = PercRATComProc;
  if (CodigoProcessoJudAdmFap > 0) PercAcrescFAP = PercFAPComProc;
  if (CodigoProcessoJudAdmTer > 0) PercParteTerc = PercTerComProc;
}

}  // namespace corvane

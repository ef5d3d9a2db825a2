#include "nRuvDPConsultaEmprstTrabRelat_U.h"

#include <cstdio>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/webservices/loans/nFiltrosParamseConsignadoRelatorios_U.h"
#include "corvane/webservices/loans/nLayoutConsultaEmprstTrab_U.h"
#include "corvane/webservices/loans/nPainelRelatoriosConsignado_U.h"
#include "corvane/webservices/loans/nRuvORelacaoDescontosConsignados_U.h"
#include "corvane/webservices/loans/nRuvSqlRelateConsignado_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosConsultaEmprstTrabRelat{.categoria = menu::kConsultasGerais,
                                                      .caption = "Consulta Empréstimo Trabalhador"};

constexpr const char* kParamDataEmissao = "pDataEmissao";
constexpr const char* kParamTipoVale = "pTipoVale";

const TnCampoRelatorioConsignado kCamposPrincipal[] = {
    {"CODIGOEMPRESA", {TnTipoCampo::Integer}, "Empresa"},
    {"CODIGOESTAB", {TnTipoCampo::Integer}, "Filial"},
    {"CODIGOFUNCCONTR", {TnTipoCampo::Integer}, "Contrato"},
    {"CPF", {TnTipoCampo::String, 20}, "CPF"},
    {"NOMEEMPRESA", {TnTipoCampo::String, 100}, "Nome Empresa"},
    {"INSCRFEDERAL", {TnTipoCampo::String, 20}, "Inscrição"},
    {"COMPET", {TnTipoCampo::Date}, "Competência"},
    {"NOMEFUNC", {TnTipoCampo::String, 100}, "Funcionário"},
    {"NOMEESTAB", {TnTipoCampo::String, 50}, "Nome Filial"},
    {"CODIGOMUNIC", {TnTipoCampo::Integer}, "Município"},
    {"NOMEMUNIC", {TnTipoCampo::String, 100}, "Nome Município"},
    {"DATAEMISSAO", {TnTipoCampo::Date}, "Data de Emissão"},
    {"ORDENAR", {TnTipoCampo::Integer}, "Ordenar"},
};

const TnCampoRelatorioConsignado kCamposParcelas[] = {
    {"CODEMPRESA", {TnTipoCampo::Integer}, "Empresa"},
    {"CODCONTRATO", {TnTipoCampo::Integer}, "Contrato"},
    {"NRCONTRATO", {TnTipoCampo::String, 20}, "Nº Contrato Empréstimo"},
    {"INSTFINANC", {TnTipoCampo::Integer}, "Inst. Financeira"},
    {"DESCINSTFINANC", {TnTipoCampo::String, 100}, "Instituição Financeira"},
    {"VALORPARCELA", {TnTipoCampo::Float}, "Valor Parcela"},
    {"VALORPAGO", {TnTipoCampo::Float}, "Valor Pago"},
    {"TIPOAGRUPADOR", {TnTipoCampo::Integer}, "Agrupador"},
    {"VALORAPAGAR", {TnTipoCampo::Float}, "Valor a Descontar"},
    {"SITUACAO", {TnTipoCampo::String, 20}, "Situação"},
    {"NROPARCELA", {TnTipoCampo::Integer}, "Parcela"},
};

double NumeroOuZero(const TnField& f) { return f.EhNulo() ? 0.0 : f.ComoDouble(); }

}  // namespace

std::string SituacaoParcelaConsignado(int agrupador) {
  switch (agrupador) {
    case 1: return "Pago";
    case 2: return "Desct Parcial";
    case 3: return "A Pagar";
    default: return "Sit. Indef";
  }
}

double ValorADescontarConsignado(int agrupador, double valorParcela, double valorPago) {
  if (agrupador != 2 && agrupador != 3) return 0.0;
  const double diferenca = valorParcela - valorPago;
  return diferenca >= 0 ? diferenca : 0.0;
}

TnRuvDPConsultaEmprstTrabRelat::TnRuvDPConsultaEmprstTrabRelat() = default;
TnRuvDPConsultaEmprstTrabRelat::~TnRuvDPConsultaEmprstTrabRelat() = default;

void TnRuvDPConsultaEmprstTrabRelat::DataModuleCreate() {
  TnDMPowerParamcxGrid::DataModuleCreate();
  SetMsgTreeExibir(true);
  FFiltros = std::make_unique<TFiltrosParamseConsignadoRelatorios>(Contexto().Conexao());
}

void TnRuvDPConsultaEmprstTrabRelat::DataModuleDestroy() {
  FFiltros.reset();
  DestruirSQL(FcdsPrincipal);
  DestruirSQL(FcdsValeParcela);
  TnDMPowerParamcxGrid::DataModuleDestroy();
}

void TnRuvDPConsultaEmprstTrabRelat::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  CriarCamposRelatorio(AddTab(kGradeConsultaPrincipal, "Funcionários"), kCamposPrincipal);
  CriarCamposRelatorio(AddTab(kGradeConsultaParcelas, "Parcelas"), kCamposParcelas);
  // An action names the instalment's loan and what is still to discount.
  CriarCamposRelatorio(AddTab(kGradeConsultaAcoes, "Ações Recomendadas"), kCamposParcelas,
                       {"CODEMPRESA", "CODCONTRATO", "NRCONTRATO", "INSTFINANC", "VALORAPAGAR", "DESCINSTFINANC"});
}

void TnRuvDPConsultaEmprstTrabRelat::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItemEntrada(kParamDataEmissao, "Data de Emissão", "DICDATA").SetControle(TnControleParam::Data).SetRequired(true);
  p.AddItemEntrada(kParamConsignadoCompetencia, "Competência", "DICDATAMESANO")
      .SetControle(TnControleParam::MesAno)
      .SetRequired(true);
  AdicionarGrupoOuEmpresas(p, "Empresa");
  p.AddItem(kParamConsignadoOrg, "Organograma", {TnTipoCampo::String, 20}).SetValorPadrao("0");
  AdicionarSelecao(p, kParamConsignadoFilial, "Filial");
  AdicionarSelecao(p, kParamConsignadoContrato, "Código do contrato do funcionário");
  p.AddItem(kParamTipoVale, "Código do tipo do vale", {TnTipoCampo::Integer});
  p.AddItem(kParamConsignadoOrdenar, "Ordenar", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Empregado=0;Nome=1;Nenhum=2")
      .SetRequired(true);
}

void TnRuvDPConsultaEmprstTrabRelat::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  for (const char* grade : {kGradeConsultaPrincipal, kGradeConsultaParcelas, kGradeConsultaAcoes})
    ConfigurarGradeRelatorio(*this, grade);
}

void TnRuvDPConsultaEmprstTrabRelat::LerFiltros() {
  FFiltros->OrigemFiltrosConsulta(TEnumFiltrosConsulta::fcGeral)
      .DataEmissao(Param(kParamDataEmissao).EhNulo() ? TnData() : Param(kParamDataEmissao).AsDate())
      .Compet(CompetenciaDoParametro(*this, kParamConsignadoCompetencia))
      .GrupoProcessamento(InteiroDoParametro(*this, kParamConsignadoGrupo))
      .CodigoEmpresa(GetControlValues(kParamConsignadoEmpresa))
      .Filial(GetControlValues(kParamConsignadoFilial))
      .ClassiForgan(GetControlValues(kParamConsignadoOrg))
      .CodigoFuncContr(GetControlValues(kParamConsignadoContrato))
      .TipoVale(InteiroDoParametro(*this, kParamTipoVale))
      .Ordenar(InteiroDoParametro(*this, kParamConsignadoOrdenar));
}

void TnRuvDPConsultaEmprstTrabRelat::Executar() {
  TnDMPowerParamcxGrid::Executar();
  LerFiltros();
  TnDMConexao& conexao = Contexto().Conexao();
  const std::string filtro = FFiltros->ConstruirFiltrosConsulta();
  // The new results replace (and free) those of the last run.
  auto principal = ExecutarSQL(conexao, TnRuvSqlRelateConsignado::GetSqlPrincipal() + filtro, FFiltros->ParametrosConsulta());
  auto parcelas = ExecutarSQL(conexao, TnRuvSqlRelateConsignado::GetSqlValeParcelas() + filtro, FFiltros->ParametrosConsulta());
  DestruirSQL(FcdsPrincipal);
  DestruirSQL(FcdsValeParcela);
  FcdsPrincipal = std::move(principal);
  FcdsValeParcela = std::move(parcelas);
  CarregarPrincipal();
  CarregarParcelas();
  CarregarAcoesRecomendadas();
  for (const char* grade : {kGradeConsultaPrincipal, kGradeConsultaParcelas, kGradeConsultaAcoes}) Tab(grade).First();
}

void TnRuvDPConsultaEmprstTrabRelat::DepoisExecutareFecharTransacao() {
  TnDMPowerParamcxGrid::DepoisExecutareFecharTransacao();
  TnClientDataSet& principal = Tab(kGradeConsultaPrincipal);
  if (principal.IsEmpty()) return;
  ArquivosOferecidos(Contexto())
      .Oferecer(kArquivoConsultaEmprstTrab,
                EscreverLayoutConsultaEmprstTrab(principal, Tab(kGradeConsultaParcelas), Tab(kGradeConsultaAcoes)),
                "text/html; charset=UTF-8");
  principal.First();
}

void TnRuvDPConsultaEmprstTrabRelat::CarregarPrincipal() {
  TnClientDataSet& ds = Tab(kGradeConsultaPrincipal);
  ds.EmptyDataSet();
  TnClientDataSet& w = *FcdsPrincipal;
  const TnData compet = FFiltros->Compet().EhZero() ? TnData() : FFiltros->Compet().InicioDoMes();
  for (w.First(); !w.Eof(); w.Next())
    AcrescentarLinhaRelatorio(ds, [&] {
      for (const char* campo : {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOFUNCCONTR", "NOMEFUNC", "NOMEESTAB",
                                "CODIGOMUNIC", "NOMEMUNIC"})
        ds.FieldByName(campo).DefinirValor(w.FieldByName(campo).Valor());
      for (const char* vazio : {"CPF", "NOMEEMPRESA", "INSCRFEDERAL"}) ds.FieldByName(vazio).DefinirValor(TnValor(""));
      if (!compet.EhZero()) ds.FieldByName("COMPET").DefinirValor(TnValor(compet));
      if (!FFiltros->DataEmissao().EhZero()) ds.FieldByName("DATAEMISSAO").DefinirValor(TnValor(FFiltros->DataEmissao()));
      ds.FieldByName("ORDENAR").DefinirValor(TnValor(FFiltros->Ordenar()));
    });
}

std::string TnRuvDPConsultaEmprstTrabRelat::DescricaoInstituicao(int instituicao) {
  const TnValor nome = PegarValorCampo(Contexto().Conexao(), "BANCO", "NOMEBANCO", "CODIGOBANCO = :CODIGOBANCO",
                                       TnParametros{{"CODIGOBANCO", TnValor(instituicao)}});
  char texto[200];
  const std::string_view n = nome.EhNulo() ? std::string_view() : ApararEspacos(nome.ComoString());
  if (!n.empty())
    std::snprintf(texto, sizeof texto, "%d - %.*s", instituicao, static_cast<int>(n.size()), n.data());
  else
    std::snprintf(texto, sizeof texto, "%d - Instituição Financeira", instituicao);
  return texto;
}

void TnRuvDPConsultaEmprstTrabRelat::CopiarEmprestimo(TnClientDataSet& ds, TnClientDataSet& p) {
  const int instituicao = InstituicaoComoInteiro(p.FieldByName("INSTFINANC").ComoString());
  ds.FieldByName("CODEMPRESA").DefinirValor(p.FieldByName("CODIGOEMPRESA").Valor());
  ds.FieldByName("CODCONTRATO").DefinirValor(p.FieldByName("CODIGOFUNCCONTR").Valor());
  ds.FieldByName("NRCONTRATO").DefinirValor(p.FieldByName("NRDOC").Valor());
  ds.FieldByName("INSTFINANC").DefinirValor(TnValor(instituicao));
  ds.FieldByName("DESCINSTFINANC").DefinirValor(TnValor(DescricaoInstituicao(instituicao)));
}

void TnRuvDPConsultaEmprstTrabRelat::CarregarParcelas() {
  TnClientDataSet& ds = Tab(kGradeConsultaParcelas);
  ds.EmptyDataSet();
  TnClientDataSet& p = *FcdsValeParcela;
  if (p.IsEmpty()) return;
  for (p.First(); !p.Eof(); p.Next())
    AcrescentarLinhaRelatorio(ds, [&] {
      const int agrupador = InteiroOuZero(p.FieldByName("TIPOAGRUPADOR"));
      const double valor = NumeroOuZero(p.FieldByName("VALORPARCELA")), pago = NumeroOuZero(p.FieldByName("VALORPAGO"));
      CopiarEmprestimo(ds, p);
      ds.FieldByName("VALORPARCELA").DefinirValor(TnValor(valor));
      ds.FieldByName("VALORPAGO").DefinirValor(TnValor(pago));
      ds.FieldByName("TIPOAGRUPADOR").DefinirValor(TnValor(agrupador));
      ds.FieldByName("VALORAPAGAR").DefinirValor(TnValor(ValorADescontarConsignado(agrupador, valor, pago)));
      ds.FieldByName("SITUACAO").DefinirValor(TnValor(SituacaoParcelaConsignado(agrupador)));
      ds.FieldByName("NROPARCELA").DefinirValor(p.FieldByName("NROPARCELA").Valor());
    });
}

void TnRuvDPConsultaEmprstTrabRelat::CarregarAcoesRecomendadas() {
  TnClientDataSet& ds = Tab(kGradeConsultaAcoes);
  ds.EmptyDataSet();
  TnClientDataSet& p = *FcdsValeParcela;
  if (p.IsEmpty()) return;
  for (p.First(); !p.Eof(); p.Next()) {
    const int agrupador = InteiroOuZero(p.FieldByName("TIPOAGRUPADOR"));
    const double aPagar = ValorADescontarConsignado(agrupador, NumeroOuZero(p.FieldByName("VALORPARCELA")),
                                                    NumeroOuZero(p.FieldByName("VALORPAGO")));
    if ((agrupador != 2 && agrupador != 3) || aPagar <= 0) continue;
    AcrescentarLinhaRelatorio(ds, [&] {
      CopiarEmprestimo(ds, p);
      ds.FieldByName("VALORAPAGAR").DefinirValor(TnValor(aPagar));
    });
  }
}

}  // namespace corvane

namespace nRuvDPConsultaEmprstTrabRelat_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPConsultaEmprstTrabRelat>(
                                           corvane::kFatosConsultaEmprstTrabRelat));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPConsultaEmprstTrabRelat_U

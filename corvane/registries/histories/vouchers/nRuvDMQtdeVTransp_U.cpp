#include "nRuvDMQtdeVTransp_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRegrasQuantidadeVale_U.h"
#include "nRuvDMEscalaVT_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {
constexpr const char* kClasseDetalheQtdeVTransp = "TnRuvDMQtdeVTranspDet";

constexpr TnFatosClasse kFatosQtdeVTransp{
    .categoria = menu::kValeTransporte,
    .caption = "Quantidades Vale Transporte",
    .ordem = 40,
    .tabela = "QTDEVTRANSP",
    .sql = "SELECT T.* FROM QTDEVTRANSP T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOESCVT, T.COMPET"};
constexpr TnFatosClasse kFatosConsultaQtdeVTransp = ConsultaDe(
    kFatosQtdeVTransp,
    {.categoria = menu::kConsultaValeTransporte,
     .caption = "Quantidades Vale Transporte",
     .ordem = 40,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOESCVT, T.COMPET, T.DATAINICIAL, T.DATAFINAL FROM "
            "QTDEVTRANSP T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOESCVT, T.COMPET",
     .criarMenu = false});

// The suite's voucher calculation, opened on the row's contract and period.
const TnDefAbrirProcesso kCalcularValeTransporte{
    .nome = "CalcularValeTransporte",
    .caption = "Calcular Vale Transporte",
    .classeProcesso = "TnruvDPCalculoVtNP",
    .camposOrigem = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPET;DATAINICIAL;DATAFINAL",
    .parametrosDestino = "EMPRESAS;FUNCIONARIOS;COMPET;DATAINICIAL;DATAFINAL"};
}  // namespace

// The passes of each day show under the row, each row's own.
void TnRuvDMQtdeVTransp::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  AddInfoDetalhe({.classe = kClasseDetalheQtdeVTransp,
                  .camposMestre = kChaveQtdeVTransp,
                  .camposDetalhe = kChaveQtdeVTransp,
                  .nome = "",
                  .titulo = "Detalhamento Quantidades",
                  .emGrade = true});
}

void TnRuvDMQtdeVTransp::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  if (TnField& faltas = ds.FieldByName("DIASFALTA"); faltas.EhNulo() && (!campo || campo == &faltas))
    faltas.DefinirValor(TnValor(0));
}

void TnRuvDMQtdeVTransp::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  CriarActAbrirProcesso(*this, kCalcularValeTransporte);
  CriarAcaoImprimir(*this, "nruvRRQtdeVTransp");
}

void TnRuvDMQtdeVTransp::ValidarDado() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& compet = ds.FieldByName("COMPET");
  ChecarUsuarioDaLinha(*this, "COMPET");
  // The codes' own messages, the scale's before the contract's, come before
  // the lookups' of the base.
  if (InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")) <= 0) throw EnField("CODIGOEMPRESA", kMsgEmpresaInvalida);
  if (InteiroOuZero(ds.FieldByName("CODIGOESCVT")) <= 0) throw EnField("CODIGOESCVT", kMsgCodigoEscalaVTInvalido);
  if (InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")) <= 0) throw EnField("CODIGOFUNCCONTR", kMsgContratoInvalido);
  TnDMClientDataSetRescisao::ValidarDado();
  if (compet.EhNulo()) throw EnField("COMPET", kMsgCompetenciaInvalida);
  const TnField& inicial = ds.FieldByName("DATAINICIAL");
  const TnField& final_ = ds.FieldByName("DATAFINAL");
  if (inicial.EhNulo()) throw EnField("DATAINICIAL", kMsgDataInicialVazia);
  if (final_.EhNulo()) return;  // required: the framework asks for it
  const TnData inicio = inicial.ComoData(), fim = final_.ComoData();
  if (fim < inicio) throw EnField("DATAINICIAL", kMsgDataFinalMenorInicial);
  ChecarLimite32Dias(inicio, fim, "do Vale Transporte", "DATAINICIAL");
  ChecarJanelaCompetencia(compet.ComoData(), inicio, "COMPET");
  ChecarJanelaCompetencia(compet.ComoData(), fim, "COMPET");
}

void TnRuvDCQtdeVTransp::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  nClientDataSet().ReadOnly = true;
}

}  // namespace corvane

namespace nRuvDMQtdeVTransp_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMQtdeVTransp>(corvane::kFatosQtdeVTransp),
                                   fw::Classe<corvane::TnRuvDCQtdeVTransp>(corvane::kFatosConsultaQtdeVTransp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMQtdeVTransp_U

#include "nRuvDMRefeicaoQtde_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRegrasQuantidadeVale_U.h"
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

constexpr const char* kClasseDias = "TnRuvDMRefeicaoQtdeDet";
constexpr const char* kChaveQtde = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESCALAREFEICAO;COMPETREFEICAO";

constexpr TnFatosClasse kFatosRefeicaoQtde{
    .categoria = menu::kRefeicoes,
    .caption = "Quantidades Refeição",
    .ordem = 25,
    .tabela = "REFEICAOQTDE",
    .sql = "SELECT T.* FROM REFEICAOQTDE T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOESCALAREFEICAO, "
           "T.COMPETREFEICAO"};
constexpr TnFatosClasse kFatosConsultaRefeicaoQtde =
    ConsultaDe(kFatosRefeicaoQtde, {.categoria = menu::kConsultaRefeicoes,
                                    .caption = "Quantidades Refeição",
                                    .direito = TnDireitoClasse::NaoControlado,
                                    .criarMenu = false});

}  // namespace

void TnRuvDMRefeicaoQtde::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  AddInfoDetalhe({.classe = kClasseDias,
                  .camposMestre = kChaveQtde,
                  .camposDetalhe = kChaveQtde,
                  .nome = "",
                  .titulo = "Detalhamento Quantidades Refeições",
                  .emGrade = true});
  CriarActAbrirProcesso(*this, {kAcaoCalcularValeRefeicao, "Calcular Vale Refeição", kClasseCalculoRefeicao,
                                "CODIGOFUNCCONTR;COMPETREFEICAO;DATAINICIALREFEICAO;DATAFINALREFEICAO",
                                "FUNCIONARIOS;COMPET;DATAINICIAL;DATAFINAL"});
}

void TnRuvDMRefeicaoQtde::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  CriarAcaoImprimir(*this, "nruvRRRefeicaoRecibo");
}

// ---------------------------------------------------------------- checks

void TnRuvDMRefeicaoQtde::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  ChecarUsuarioDaLinha(*this, "COMPETREFEICAO");
  // The lookup refuses contract 0 too, but not while importing.
  if (InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")) <= 0) throw EnField("CODIGOFUNCCONTR", kMsgContratoInvalido);
  ChecarPeriodo();
}

void TnRuvDMRefeicaoQtde::ChecarPeriodo() const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnData inicio = DataOuZero(ds.FieldByName("DATAINICIALREFEICAO"));
  const TnData fim = DataOuZero(ds.FieldByName("DATAFINALREFEICAO"));
  const TnData compet = DataOuZero(ds.FieldByName("COMPETREFEICAO"));
  if (!inicio.EhZero() && !fim.EhZero() && fim < inicio)
    throw EnField("DATAINICIALREFEICAO", kMsgDataFinalMenorInicial);
  ChecarLimite32Dias(inicio, fim, kComplementoValeRefeicao, "DATAINICIALREFEICAO");
  ChecarJanelaCompetencia(compet, inicio, "COMPETREFEICAO");
  ChecarJanelaCompetencia(compet, fim, "COMPETREFEICAO");
}

}  // namespace corvane

namespace nRuvDMRefeicaoQtde_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMRefeicaoQtde>(corvane::kFatosRefeicaoQtde),
                                   fw::Classe<corvane::TnRuvDCRefeicaoQtde>(corvane::kFatosConsultaRefeicaoQtde));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRefeicaoQtde_U

#include "nruvDPDadosComplementaresAdmissao_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/registries/histories/contract/nRuvDMFuncAnotacaoCTPSDigital_U.h"
#include "nRuvOControleAdmissao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nActAbrirCadastro_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kSQLContratoComplementar =
    "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.FORMACALCULO FROM FUNCCONTRATO F";
constexpr TnFatosClasse kFatosDadosComplementaresAdmissao{
    .categoria = menu::kAreaAdmissao,
    .caption = "Cadastros Complementares",
    .ordem = 5,
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "FUNCCONTRATO",
    .sql = "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.FORMACALCULO FROM FUNCCONTRATO F "
           "ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR",
    .verificaSelecao = "CodigoEmpresa"};

constexpr const char* kCamposMestreComplementar = "CODIGOEMPRESA;CODIGOFUNCCONTR;";

// When a card is open for the row shown.
enum class TnRegraCartao { Sempre, SemBeneficio, SemValeTransp, SemRefeicao, Professor, CTPSDigital };

struct TnCartaoComplementar {
  const char* acao;  // the tool button's name, without "act"
  const char* titulo;
  const char* classe;
  const char* detalhe;
  TnRegraCartao regra;
};

// Three rows of three, in the order drawn.
constexpr TnCartaoComplementar kCartoesComplementares[] = {
    {"AbrirDependente", "Dependentes", "TnRuvDMDependente", "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGODEPEND",
     TnRegraCartao::Sempre},
    {"AbrirPlanoSaude", "Plano de Saúde", "TnRuvDMFuncPlanoSaude",
     "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOOUTEMP;DATAINICIAL;", TnRegraCartao::Sempre},
    {"AbrirBeneficio", "Benefícios", "TnRuvDMFuncBeneficio", "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;",
     TnRegraCartao::SemBeneficio},
    {"AbrirPensaoJud", "Pensão Judicial", "TnRuvDMPensaoJud", "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF;",
     TnRegraCartao::Sempre},
    {"AbrirValeTransporte", "Vale Transporte", "TnRuvDMFuncEscalaValeTransp",
     "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;", TnRegraCartao::SemValeTransp},
    {"AbrirValeRefeicao", "Vale Refeição", "TnRuvDMFuncEscalaValeRefeicao",
     "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;CODIGOESCALAREFEICAO;", TnRegraCartao::SemRefeicao},
    {"AbrirCadProfessor", "Professor", "TnRuvDMFuncContratoProfGrid", "CODIGOEMPRESA;CODIGOFUNCCONTR;",
     TnRegraCartao::Professor},
    {"AbrirCadTreiCap", "Treinamentos e Capacitações", "TnRuvDMFUNCTREINAMENTOCAPACITACAO",
     "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;CODIGOTREINAMENTO;", TnRegraCartao::Sempre},
    {"AbrirCTPSDigital", "Anotações CTPS Digital", "TnRuvDMFuncAnotacaoCTPSDigital",
     "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;", TnRegraCartao::CTPSDigital},
};

// A company switch "1" closes its card; any other value (empty too) leaves it open.
bool ChaveDesligaCartao(const char* chave) { return ApararEspacos(PegarValorExternalVar(chave)) == "1"; }

}  // namespace

void TnruvDPDadosComplementaresAdmissao::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  for (const TnCartaoComplementar& c : kCartoesComplementares)
    CriarActAbrirCadastro(*this, {.nome = c.acao,
                                  .caption = c.titulo,
                                  .classe = c.classe,
                                  .camposMestre = kCamposMestreComplementar,
                                  .camposDetalhe = c.detalhe});
}

// The row is the contract: shown, never changed here.
void TnruvDPDadosComplementaresAdmissao::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(), {"actDataSetInsert", "actDataSetEdit", "actDataSetDelete"}, false);
  HabilitarCartoes();
}

void TnruvDPDadosComplementaresAdmissao::nClientDataSetAfterOpen() {
  TnDMClientDataSet::nClientDataSetAfterOpen();
  HabilitarCartoes();
}

void TnruvDPDadosComplementaresAdmissao::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  HabilitarCartoes();
}

// The staged contract, bound.
void TnruvDPDadosComplementaresAdmissao::Show() {
  const TnruvOControleAdmissao& controle = ControleAdmissao();
  AbrirComSQL(std::string(kSQLContratoComplementar) +
                  " WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR",
              {{"CODIGOEMPRESA", controle.codigoEmpresa}, {"CODIGOFUNCCONTR", controle.codigoFuncContr}});
  HabilitarCartoes();
}

void TnruvDPDadosComplementaresAdmissao::HabilitarCartoes() {
  const TnClientDataSet& ds = nClientDataSet();
  const bool temContrato = ds.Active() && !ds.IsEmpty();
  const bool professor = temContrato && !ds.FieldByName("FORMACALCULO").EhNulo() &&
                         ApararEspacos(ds.FieldByName("FORMACALCULO").ComoString()) == "2";
  for (const TnCartaoComplementar& c : kCartoesComplementares) {
    bool aberto = true;
    switch (c.regra) {
      case TnRegraCartao::Sempre: break;
      case TnRegraCartao::SemBeneficio: aberto = !ChaveDesligaCartao("gUtilBeneficio"); break;
      case TnRegraCartao::SemValeTransp: aberto = !ChaveDesligaCartao("gUtilValeTransp"); break;
      case TnRegraCartao::SemRefeicao: aberto = !ChaveDesligaCartao("gUtilRefeicao"); break;
      case TnRegraCartao::Professor: aberto = professor; break;
      case TnRegraCartao::CTPSDigital: aberto = HabilitaCTPSDigital(); break;
    }
    if (TnAction* acao = ActionsDataSet().FindAction(std::string("act") + c.acao)) acao->SetEnabled(aberto);
  }
}

}  // namespace corvane

namespace nruvDPDadosComplementaresAdmissao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnruvDPDadosComplementaresAdmissao>(
                                           corvane::kFatosDadosComplementaresAdmissao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nruvDPDadosComplementaresAdmissao_U

#include "nRuvDMOposicaoSindical_U.h"

#include <algorithm>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosOposicao{.categoria = menu::kFuncionariosCadastros,
                                       .caption = "Oposição Contribuições Sindicais",
                                       .ordem = 85,
                                       .web = false,
                                       .tabela = "OPOSICAOSINDICAL",
                                       .sql = "SELECT T.* FROM OPOSICAOSINDICAL T ORDER BY T.CODIGOEMPRESA, "
                                              "T.CODIGOSIND, T.COMPETINICIAL"};
constexpr TnFatosClasse kFatosOposicaoDet{.categoria = menu::kFuncionariosCadastros,
                                          .caption = "Oposição Sindical",
                                          .ordem = 132,
                                          .direito = TnDireitoClasse::EmprestadoDe,
                                          .direitoDe = kClasseOposicaoSindical,
                                          .tabela = "OPOSICAOSINDICALDET",
                                          .sql = "SELECT T.* FROM OPOSICAOSINDICALDET T ORDER BY T.CODIGOEMPRESA, "
                                                 "T.CODIGOSIND, T.COMPETINICIAL, T.CODIGOFUNCCONTR",
                                          .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaOposicao = ConsultaDe(
    kFatosOposicao, {.categoria = menu::kFuncionariosCadastros,
                     .caption = "Oposição Sindical",
                     .ordem = 131,
                     .direito = TnDireitoClasse::NaoControlado,
                     .web = false,
                     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOSIND, T.COMPETINICIAL, T.COMPETFINAL FROM "
                            "OPOSICAOSINDICAL T ORDER BY T.CODIGOEMPRESA, T.CODIGOSIND, T.COMPETINICIAL",
                     .criarMenu = false});
constexpr TnFatosClasse kFatosConsultaOposicaoDet = ConsultaDe(
    kFatosOposicaoDet, {.categoria = menu::kFuncionariosCadastros,
                        .caption = "Oposição Sindical",
                        .ordem = 131,
                        .direito = TnDireitoClasse::NaoControlado,
                        .web = false,
                        .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOSIND, T.COMPETINICIAL, T.CODIGOFUNCCONTR, "
                               "T.DESCCONTRIBSIND, T.DESCTAXAASSIST, T.DESCCUSTCONFED, T.DESCONTAREVSAL FROM "
                               "OPOSICAOSINDICALDET T ORDER BY T.CODIGOEMPRESA, T.CODIGOSIND, T.COMPETINICIAL, "
                               "T.CODIGOFUNCCONTR",
                        .criarMenu = false});

constexpr const char* kLigacaoPeriodo = "CODIGOEMPRESA;CODIGOSIND;COMPETINICIAL";

// A row of the contract's union history with the union, at any date.
constexpr const char* kTabelaSindicatoDoContrato =
    "FUNCCONTRATO FC JOIN FUNCSINDICATO FS ON FS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND "
    "FS.CODIGOEMPRESA = FC.CODIGOEMPRESA";
constexpr const char* kCondicaoSindicatoDoContrato =
    "FS.CODIGOEMPRESA = :CODIGOEMPRESA AND FS.CODIGOSIND = :CODIGOSIND AND FS.CODIGOFUNCCONTR = :CODIGOFUNCCONTR";

// Another period of the union listing the worker that shares a competence
// with this one, whichever starts first.
constexpr const char* kTabelaOutraOposicao =
    "OPOSICAOSINDICAL OS INNER JOIN OPOSICAOSINDICALDET OSD ON OSD.CODIGOEMPRESA = OS.CODIGOEMPRESA AND "
    "OSD.CODIGOSIND = OS.CODIGOSIND AND OSD.COMPETINICIAL = OS.COMPETINICIAL";
constexpr const char* kCondicaoOutraOposicao =
    "OSD.CODIGOEMPRESA = :CODIGOEMPRESA AND OSD.CODIGOSIND = :CODIGOSIND AND OSD.CODIGOFUNCCONTR = "
    ":CODIGOFUNCCONTR AND OS.COMPETINICIAL <> :COMPETINICIAL AND OS.COMPETINICIAL <= :COMPETFINAL AND "
    "OS.COMPETFINAL >= :COMPETINICIAL";

// A worker of this period listed in another period of the union that shares
// a competence with it (a period whose final competence is moved).
constexpr const char* kTabelaFuncionarioEmOutraOposicao =
    "OPOSICAOSINDICALDET D INNER JOIN OPOSICAOSINDICALDET OD ON OD.CODIGOEMPRESA = D.CODIGOEMPRESA AND "
    "OD.CODIGOSIND = D.CODIGOSIND AND OD.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR INNER JOIN OPOSICAOSINDICAL OS ON "
    "OS.CODIGOEMPRESA = OD.CODIGOEMPRESA AND OS.CODIGOSIND = OD.CODIGOSIND AND OS.COMPETINICIAL = OD.COMPETINICIAL";
constexpr const char* kCondicaoFuncionarioEmOutraOposicao =
    "D.CODIGOEMPRESA = :CODIGOEMPRESA AND D.CODIGOSIND = :CODIGOSIND AND D.COMPETINICIAL = :COMPETINICIAL AND "
    "OS.COMPETINICIAL <> :COMPETINICIAL AND OS.COMPETINICIAL <= :COMPETFINAL AND OS.COMPETFINAL >= :COMPETINICIAL";

TnParametros EmpresaSindicatoContrato(const TnClientDataSet& ds) {
  return {{"CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
          {"CODIGOSIND", ds.FieldByName("CODIGOSIND").Valor()},
          {"CODIGOFUNCCONTR", ds.FieldByName("CODIGOFUNCCONTR").Valor()}};
}

}  // namespace

bool HabilitaOposicaoSindical() { return ModosHostAtual().opcoes.habilitaOposicaoSindical; }

// ---------------------------------------------------------------- period

void TnRuvDMOposicaoSindical::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                               const TnModulos& rodando) {
  TnAction* acao = AdicionarActionDe<TnRuvDMOposicaoSindical>(lista, kFatosOposicao, executar, rodando);
  if (acao && !HabilitaOposicaoSindical()) acao->SetCriarMenu(false).SetControlaDireito(false);
}

void TnRuvDMOposicaoSindical::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({.classe = kClasseOposicaoSindicalDet,
                  .camposMestre = kLigacaoPeriodo,
                  .camposDetalhe = kLigacaoPeriodo,
                  .nome = "",
                  .titulo = "Oposição Sindical Det"});
}

// Equal competences make a one-month period. Moving the final competence
// never takes a listed worker into another period of the union.
void TnRuvDMOposicaoSindical::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  const TnField& inicial = ds.FieldByName("COMPETINICIAL");
  const TnField& final = ds.FieldByName("COMPETFINAL");
  if (inicial.EhNulo() || final.EhNulo()) return;
  if (inicial.ComoData() > final.ComoData()) throw EnField("COMPETFINAL", kMsgCompetFinalOposicao);
  if (PegarTemRegistro(kTabelaFuncionarioEmOutraOposicao, "D.CODIGOEMPRESA", kCondicaoFuncionarioEmOutraOposicao,
                       {{"CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
                        {"CODIGOSIND", ds.FieldByName("CODIGOSIND").Valor()},
                        {"COMPETINICIAL", inicial.ComoData()},
                        {"COMPETFINAL", final.ComoData()}}))
    throw EnField("COMPETFINAL", kMsgFuncionarioEmOutraOposicao);
}

void TnRuvDMOposicaoSindical::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!campo) CarimbarAuditoriaHistorico(nClientDataSet());
}

// An edited row is stamped as well: whoever saves it typed it.
void TnRuvDMOposicaoSindical::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  CarimbarAuditoriaHistorico(nClientDataSet());
}

// ---------------------------------------------------------------- workers

void TnRuvDMOposicaoSindicalDet::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                  const TnModulos& rodando) {
  TnAction* acao = AdicionarActionDe<TnRuvDMOposicaoSindicalDet>(lista, kFatosOposicaoDet, executar, rodando);
  if (acao) acao->SetCriarHTTP(true);
}

void TnRuvDMOposicaoSindicalDet::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  if (!nClientDataSet().EmEdicao()) return;
  ChecarSindicatoDoFuncionario();
  ChecarOutraOposicao();
}

void TnRuvDMOposicaoSindicalDet::ChecarSindicatoDoFuncionario() {
  if (!PegarTemRegistro(kTabelaSindicatoDoContrato, "FC.CODIGOEMPRESA", kCondicaoSindicatoDoContrato,
                        EmpresaSindicatoContrato(nClientDataSet())))
    throw EnField("CODIGOFUNCCONTR", kMsgFuncionarioForaSindicato);
}

void TnRuvDMOposicaoSindicalDet::ChecarOutraOposicao() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& inicial = ds.FieldByName("COMPETINICIAL");
  if (inicial.EhNulo()) return;
  const TnData competInicial = inicial.ComoData();
  TnParametros parametros = EmpresaSindicatoContrato(ds);
  parametros.Adicionar("COMPETINICIAL", competInicial).Adicionar("COMPETFINAL", CompetFinalDoPeriodo(competInicial));
  if (PegarTemRegistro(kTabelaOutraOposicao, "OS.CODIGOEMPRESA", kCondicaoOutraOposicao, parametros))
    throw EnField("COMPETINICIAL", kMsgFuncionarioEmOutraOposicao);
}

TnData TnRuvDMOposicaoSindicalDet::CompetFinalDoPeriodo(TnData inicial) {
  const TnClientDataSet& ds = nClientDataSet();
  if (TnDMClientDataSet* mestre = DmMaster()) {
    const TnClientDataSet& periodo = mestre->nClientDataSet();
    const TnField& inicioMestre = periodo.FieldByName("COMPETINICIAL");
    const TnField& finalMestre = periodo.FieldByName("COMPETFINAL");
    if (!inicioMestre.EhNulo() && inicioMestre.ComoData() == inicial && !finalMestre.EhNulo())
      return finalMestre.ComoData();
  }
  const TnValor salvo = PegarValorCampo(
      "OPOSICAOSINDICAL", "COMPETFINAL",
      "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOSIND = :CODIGOSIND AND COMPETINICIAL = :COMPETINICIAL",
      {{"CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
       {"CODIGOSIND", ds.FieldByName("CODIGOSIND").Valor()},
       {"COMPETINICIAL", inicial}});
  return salvo.EhNulo() ? inicial : std::max(inicial, salvo.ComoData());
}

void TnRuvDMOposicaoSindicalDet::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!campo) CarimbarAuditoriaHistorico(nClientDataSet());
}

// An edited row is stamped as well: whoever saves it typed it.
void TnRuvDMOposicaoSindicalDet::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  CarimbarAuditoriaHistorico(nClientDataSet());
}

}  // namespace corvane

namespace nRuvDMOposicaoSindical_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMOposicaoSindical>(corvane::kFatosOposicao),
                                   fw::Classe<corvane::TnRuvDMOposicaoSindicalDet>(corvane::kFatosOposicaoDet),
                                   fw::Classe<corvane::TnRuvDCOposicaoSindical>(corvane::kFatosConsultaOposicao),
                                   fw::Classe<corvane::TnRuvDCOposicaoSindicalDet>(corvane::kFatosConsultaOposicaoDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMOposicaoSindical_U

#include "nRuvDMeSocialPortabilidade_U.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvSQLeSocialPortabilidade_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nLog_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosPortabilidade{
    .categoria = menu::kUtilitarios,
    .caption = "Dados para Gerar Eventos S-2200 e S-2300 - Nova Empresa com Informações no eSocial",
    .ordem = 12,
    .tabela = "ESOCIALPORTABILIDADE",
    .sql = "SELECT T.* FROM ESOCIALPORTABILIDADE T ORDER BY T.CODIGOEMPRESA, T.CPF, T.DATAADM",
    .separador = true,
    .areaTrabalho = kClasseAreaTrabalhoeSocial};

constexpr const char* kClasse = "TnRuvDMeSocialPortabilidade";
constexpr const char* kHintCarregar = "Carregar Dados para Gerar Eventos S-2200 e S-2300";
constexpr int kImagemCarregar = 374;

}  // namespace

void TnRuvDMeSocialPortabilidade::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // The desktop's hint ends in a space, as the screen always showed it.
  const std::string hint = EhCloud() ? kHintCarregar : std::string(kHintCarregar) + " ";
  CriarToolButton(ActionsDataSet(), kBotaoInserirContratos, "Carregar Dados",
                  {.imageIndex = kImagemCarregar,
                   .shortCut = "Ctrl+A",
                   .hint = hint,
                   .onExecute = [this](TnAction&) { CarregarDados(); }});
}

void TnRuvDMeSocialPortabilidade::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  if (TnField* cpf = nClientDataSet().FindField("CPF")) cpf->EditMask = kMascaraCPF;
}

void TnRuvDMeSocialPortabilidade::ChecarCPF(bool comoCampo) {
  TnField& campo = nClientDataSet().FieldByName("CPF");
  const std::string digitado = campo.ComoString();
  if (digitado.empty()) return;
  const std::string formatado = FormatarInscrFederal(tifCPF, SomenteDigitos(digitado));
  if (formatado != digitado) campo.DefinirTexto(formatado);
  if (ValidarCPF(SomenteDigitos(formatado))) return;
  if (comoCampo) throw EnField("CPF", kMsgCPFInvalido);
  throw std::runtime_error(kMsgCPFInvalido);
}

void TnRuvDMeSocialPortabilidade::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (campo && campo->Nome() == "CPF") ChecarCPF(false);
}

void TnRuvDMeSocialPortabilidade::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (campo.Nome() == "CPF") ChecarConfigurarAutoValor(campo);
}

void TnRuvDMeSocialPortabilidade::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarCPF(true);
}

std::int64_t TnRuvDMeSocialPortabilidade::InserirContratos() {
  TnParametros p;
  p.Adicionar("pDATALIMITE", TnValor(TnData::DeAnoMesDia(2022, 5, 25)))
      .Tipado("pData", TnValor(TnDataHora::Agora()), TnTipoCampo::TimeStamp);
  const std::string sql =
      ComCondicaoEmpresas(TnRuvSQLeSocialPortabilidade::SqlEsocialNaoProcessadoPortabilidade(), "FC.CODIGOEMPRESA",
                          Contexto().PegarValorExternalVar("gCodigoEmpresa"), p);
  return ExecutarSQLDireto(Contexto().Conexao(), sql, p);
}

std::string TnRuvDMeSocialPortabilidade::InserirContratosAjax() {
  try {
    InserirContratos();
    return "sucesso";
  } catch (const std::exception& e) {
    Logar(TnNivelLog::Erro, kClasse, e.what());
    return "erro";
  }
}

void TnRuvDMeSocialPortabilidade::CarregarDados() {
  if (nMessageDlg(kPerguntaInserirContratos, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) return;
  InserirContratos();
  Refresh();
}

namespace {

void AoIniciar() {
  RegistrarMetodoCloud(kClasse, "InserirContratosAjax", fw::TnEfeitoMetodo::Grava, [](TnDM& dm, std::string_view) {
    // The web client gets JSON; a failed fill is an error answer, so that the
    // call's work is rolled back.
    const std::string resultado = dynamic_cast<TnRuvDMeSocialPortabilidade&>(dm).InserirContratosAjax();
    if (resultado != "sucesso") throw std::runtime_error(kMsgFalhaInserirContratos);
    return nlohmann::json(resultado).dump();
  });
}

void AoFinalizar() { DesregistrarMetodoCloud(kClasse, "InserirContratosAjax"); }

}  // namespace

}  // namespace corvane

namespace nRuvDMeSocialPortabilidade_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::AoIniciar, .aoFinalizar = corvane::AoFinalizar},
                                   fw::Classe<corvane::TnRuvDMeSocialPortabilidade>(corvane::kFatosPortabilidade));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialPortabilidade_U

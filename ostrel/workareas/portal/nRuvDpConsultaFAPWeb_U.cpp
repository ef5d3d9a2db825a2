#include "nRuvDpConsultaFAPWeb_U.h"

#include <cstdlib>
#include <stdexcept>

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nMergeUpsert_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTipoCampo_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nGravacaoFAPEstab_U.h"

namespace ostrel {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosConsultaFAPWeb{.categoria = menu::kConsultasGerais,
                                             .caption = "Consulta FAP",
                                             .modulo = kModuloFolha};

constexpr const char* kCaptionPainelFAP = "Integração FapWEB - Fator Acidentário de Prevenção";

std::string EnderecoPortalFAP() {
  const char* valor = std::getenv("TAVIREL_PORTAL_FAP");
  return valor ? valor : "";
}

// The inscription's digits without the zeros before them, as the portal's options carry it.
std::string SemZerosAEsquerda(const std::string& digitos) {
  const auto primeiro = digitos.find_first_not_of('0');
  return primeiro == std::string::npos ? "0" : digitos.substr(primeiro);
}

TnColunaUpsert ColunaFAP(const char* nome, const char* tipo) { return {nome, *LerDefTipo(tipo)}; }

// The two tables are the payroll's: their shape is written here, not asked
// of a dictionary that may hold only this library's tables.
TMergeUpsert UpsertIntegracaoFAP() {
  TMergeUpsert u;
  u.tabela = "INTEGRACAOFAP";
  u.restricao = "PKINTEGRACAOFAP";
  u.chave = {ColunaFAP("CODIGOEMPRESA", "SMALLINT"), ColunaFAP("COMPET", "DATE")};
  u.colunas = {ColunaFAP("OBSERVACAO", "VARCHAR(500)")};
  u.atualizar = std::vector<std::string>{};  // a row there stays as it is
  return u;
}

}  // namespace

TnRuvDpConsultaFAPWeb::TnRuvDpConsultaFAPWeb() = default;
TnRuvDpConsultaFAPWeb::~TnRuvDpConsultaFAPWeb() = default;

// ---------------------------------------------------------------- life cycle

void TnRuvDpConsultaFAPWeb::CriarParametros() {
  TnDMPowerParamWebChrome::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador(kCaptionPainelFAP);
  p.AddItem("pCodigoEmpresa", "Empresa", {TnTipoCampo::String, 250}).SetRequired(true).SetVisible(false);
  p.AddItem("pAnoBase", "Ano Base", {TnTipoCampo::String, 4}).SetRequired(true).SetVisible(false);
  p.AddItem("pCnpjRaiz", "CNPJ Raiz", {TnTipoCampo::String, 8}).SetRequired(true).SetVisible(false);
  p.AddItem("pSenha", "Senha", {TnTipoCampo::String, 100}, TnControleParam::Senha).SetRequired(true).SetVisible(false);
}

void TnRuvDpConsultaFAPWeb::DataModuleCreate() {
  TnDMPowerParamWebChrome::DataModuleCreate();
  SetNomeLog("fapweb");
  SetMsgTreeExibir(true);
  FEnderecoPortal = EnderecoPortalFAP();
}

void TnRuvDpConsultaFAPWeb::Executar() {
  CarregarEstabelecimentos();
  FIndice = 0;
  FFinalizarProcesso = false;
  TnDMPowerParamWebChrome::Executar();
  AbrirLogin();
}

// The walk goes on in the browser, shown modally, until the screen closes it.
void TnRuvDpConsultaFAPWeb::DepoisExecutareFecharTransacao() {
  TnDMPowerParamWebChrome::DepoisExecutareFecharTransacao();
  if (TemNavegador()) ExibirModal();
}

void TnRuvDpConsultaFAPWeb::AbrirLogin() {
  if (!TemNavegador()) CriarNavegador();
  if (FEnderecoPortal.empty()) throw std::runtime_error(kMsgEnderecoFAP);
  Navegar(FEnderecoPortal + kPaginaLoginFAP);
}

void TnRuvDpConsultaFAPWeb::CarregarEstabelecimentos() {
  FListaEstabelecimentos = std::make_unique<TnListaEstabelecimentos>();
  std::unique_ptr<TnClientDataSet> cursor;
  try {
    cursor = Contexto().Conexao().Abrir(
        "SELECT EST.CODIGOEMPRESA, EST.CODIGOESTAB, EST.INSCRFEDERAL FROM EMPRESA EMP JOIN ESTAB EST ON "
        "EMP.CODIGOEMPRESA = EST.CODIGOEMPRESA  WHERE " +
        FilterInterval("EMP.CODIGOEMPRESA", GetControlValues("pCodigoEmpresa"), false) +
        " ORDER BY EST.CODIGOEMPRESA, EST.CODIGOESTAB");
  } catch (const std::exception& e) {
    GravarLog(std::string(kMsgErroBuscarEstabelecimentos) + " " + e.what());
    throw std::runtime_error(kMsgErroBuscarEstabelecimentos);
  }
  for (cursor->First(); !cursor->Eof(); cursor->Next()) {
    const TnField& inscricao = cursor->FieldByName("INSCRFEDERAL");
    FListaEstabelecimentos->Adicionar(std::make_shared<TnEstabelacimento>(
        cursor->FieldByName("CODIGOEMPRESA").ComoInteger(), cursor->FieldByName("CODIGOESTAB").ComoInteger(),
        inscricao.EhNulo() ? std::string() : SomenteDigitos(inscricao.ComoString())));
  }
}

// ---------------------------------------------------------------- the pages

void TnRuvDpConsultaFAPWeb::DocumentComplete(const std::string& endereco) {
  TnDMPowerParamWebChrome::DocumentComplete(endereco);
  if (endereco == "about:blank") {
    Executar();
  } else if (endereco.find(kPaginaLoginFAP) != std::string::npos) {
    ScriptLogin();
  } else if (endereco.find(kPaginaResultadoFAP) != std::string::npos) {
    ProximoEstabelecimento();
  }
}

// The CNPJ root and the password go in as script strings; the log says only
// that a script with a credential ran.
void TnRuvDpConsultaFAPWeb::ScriptLogin() {
  ChamaJavaScriptSigiloso(
      "var links = document.querySelectorAll('a'); "
      "if (links.length == 12) { setTimeout(function() { "
      "var primeiro = document.querySelector('ul li a'); var endereco = primeiro ? primeiro.href : ''; "
      "if (endereco.indexOf('login') >= 0) { "
      "document.getElementsByName('form:CNPJ')[0].value = " + LiteralScript(GetControlValues("pCnpjRaiz")) + "; "
      "document.getElementsByName('form:senha')[0].value = " + LiteralScript(GetControlValues("pSenha")) + "; "
      "} else { window.location.href = endereco; } }, 100); "
      "} else if (links.length > 1) { links[1].click(); }");
}

std::string TnRuvDpConsultaFAPWeb::ScriptLeitura(const TnEstabelacimento& estabelecimento) const {
  const std::string ano = LiteralScript(std::string(ApararEspacos(GetControlValues("pAnoBase"))));
  const std::string estab = LiteralScript(SemZerosAEsquerda(estabelecimento.InscricaoFederal()));
  const std::string semValor = LiteralScript(std::string(kNotificacaoValorFAP) + "|-1");
  return "setTimeout(function() { "
         "var escolher = function(nome, valor) { "
         "var select = document.getElementsByName(nome)[0]; "
         "if (select.value == valor) { return false; } "
         "for (var i = 0; i < select.options.length; i++) { if (select.options[i].value == valor) { "
         "select.value = valor; select.dispatchEvent(new Event('change')); return true; } } "
         "external.Notificar(" + semValor + "); return true; }; "
         "if (escolher('form:anoVigencia', " + ano + ")) { return; } "
         "if (escolher('form:estabelecimento', " + estab + ")) { return; } "
         "var atual = document.querySelector('#tableValorFap .negrito'); "
         "var celula = document.querySelector('#tableValorFap td'); "
         "var valor = (atual && celula && celula.innerText.indexOf('Bloqueado') >= 0) ? atual "
         ": document.querySelector('#tableHistoricoFap .negrito'); "
         "external.Notificar('" + kNotificacaoValorFAP + "|' + (valor ? valor.innerText.trim() : '')); "
         "}, 250);";
}

// The establishment being read, or, once all are read, the write and the form closed.
void TnRuvDpConsultaFAPWeb::ProximoEstabelecimento() {
  const int n = FListaEstabelecimentos->Count();
  if (n <= 0) return;
  if (FIndice < n) {
    ChamaJavaScript(ScriptLeitura((*FListaEstabelecimentos)[FIndice]));
    return;
  }
  if (FIndice == n && !FFinalizarProcesso) {
    FFinalizarProcesso = true;
    GravarResultados();
    FecharNavegador();
  }
}

TnDecimal TnRuvDpConsultaFAPWeb::LerDecimalFAP(const std::string& texto) {
  const std::optional<TnDecimal> valor = TnDecimal::Ler(ApararEspacos(texto));
  return valor ? *valor : TnDecimal(-1);
}

void TnRuvDpConsultaFAPWeb::Notificar(const std::vector<std::string>& campos) {
  TnDMPowerParamWebChrome::Notificar(campos);
  if (campos.empty() || campos[0] != kNotificacaoValorFAP) return;
  const int n = FListaEstabelecimentos->Count();
  if (n <= 0 || FIndice >= n) return;
  (*FListaEstabelecimentos)[FIndice].SetFap(LerDecimalFAP(campos.size() > 1 ? campos[1] : std::string()));
  ++FIndice;
  if (FIndice < n) {
    ProximoEstabelecimento();
  } else {
    FFinalizarProcesso = true;
    GravarResultados();
    FecharNavegador();
  }
}

// ---------------------------------------------------------------- the write

TnData TnRuvDpConsultaFAPWeb::Competencia() const {
  const int ano = InteiroDeTextoOuZero(ApararEspacos(GetControlValues("pAnoBase")));
  if (ano < 1900 || ano > 9999) throw std::runtime_error("Ano Base inválido: " + GetControlValues("pAnoBase"));
  return TnData::DeAnoMesDia(ano, 1, 1);
}

void TnRuvDpConsultaFAPWeb::GravarResultados() {
  TnDMConexao& conexao = Contexto().Conexao();
  conexao.StartTransaction(1);
  try {
    const TnData compet = Competencia();
    TnParametros p;
    p.Adicionar("CODIGOEMPRESA", TnValor(InteiroDeTextoOuZero(ApararEspacos(GetControlValues("pCodigoEmpresa")))));
    p.Adicionar("COMPET", TnValor(compet));
    p.Nulo("OBSERVACAO", TnTipoCampo::String);
    conexao.Executar(TMontarSQLMergeUpsert(conexao.PegarTipoCon()).MontarSQL(UpsertIntegracaoFAP()), p);
    for (int i = 0; i < FListaEstabelecimentos->Count(); ++i) {
      const TnEstabelacimento& e = (*FListaEstabelecimentos)[i];
      if (e.ValorFap().Sinal() >= 0) GravarEstabelecimento(e, compet);
    }
    conexao.Commit(1);
  } catch (const std::exception& e) {
    conexao.RollBack(1);
    throw std::runtime_error(std::string(kMsgErroPersistirFAP) + e.what());
  }
}

// A row already there gets the new FAP; a new one takes the RAT and the
// lawsuit codes of the establishment's latest earlier competence.
void TnRuvDpConsultaFAPWeb::GravarEstabelecimento(const TnEstabelacimento& e, const TnData& compet) {
  if (!payroll::GravarFAPEstabelecimento(Contexto().Conexao(), e.CodigoEmpresa(), e.CodigoEstab(), compet,
                                         e.ValorFap()))
    MsgTree(TnTipoMensagem::Aviso, payroll::TextoEstabSemRATFAP(e.CodigoEstab()));
}

}  // namespace ostrel

namespace nRuvDpConsultaFAPWeb_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDpConsultaFAPWeb>(ostrel::kFatosConsultaFAPWeb));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDpConsultaFAPWeb_U

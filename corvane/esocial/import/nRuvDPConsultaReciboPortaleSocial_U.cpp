#include "nRuvDPConsultaReciboPortaleSocial_U.h"

#include <cstdlib>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

constexpr TnFatosClasse kFatosConsultaReciboPortaleSocial{.categoria = menu::kSaneamentoESocial,
                               .caption = "Importar recibos portal eSocial",
                               .direito = TnDireitoClasse::NaoControlado};

constexpr const char* kEmpresaConsultaReciboPortaleSocial = "pCodigoEmpresa";
constexpr const char* kDataInicialConsultaReciboPortaleSocial = "pDataInicial";
constexpr const char* kContratoConsultaReciboPortaleSocial = "pCodigoFuncContr";
constexpr const char* kTempoConsultaReciboPortaleSocial = "pTempoProcessamento";
constexpr const char* kAcoes = "pAcoes";
constexpr const char* kGestaoEmpregados = "Gestão de Empregados";

std::string Variavel(const char* nome) {
  const char* valor = std::getenv(nome);
  return valor ? valor : "";
}

std::string Aparado(const std::string& texto) {
  const auto ini = texto.find_first_not_of(' ');
  if (ini == std::string::npos) return {};
  return texto.substr(ini, texto.find_last_not_of(' ') - ini + 1);
}

// A text as a JavaScript string literal.
std::string LiteralJS(const std::string& texto) {
  std::string s = "\"";
  for (char c : texto) {
    if (c == '"' || c == '\\') s += '\\';
    if (c == '\n' || c == '\r' || c == '<') {
      s += "\\u00" + std::string(c == '\n' ? "0a" : c == '\r' ? "0d" : "3c");
      continue;
    }
    s += c;
  }
  return s + "\"";
}

std::string ClicarLinkComTexto(const std::string& texto) {
  return "var ls = document.getElementsByTagName('a'); for (var i = 0; i < ls.length; i++) { if "
         "(ls[i].textContent.indexOf(" + LiteralJS(texto) + ") >= 0) { ls[i].click(); break; } }";
}

// The event date of the hidden event identifier: day, month and year.
constexpr const char* kDataEventoJS =
    "var idEv = document.querySelector('#IdEventoXml').value; "
    "var dataEvento = idEv.substr(23, 2) + '/' + idEv.substr(21, 2) + '/' + idEv.substr(17, 4); ";

std::string Valor(const char* id) {
  return "(document.getElementById('" + std::string(id) + "') ? document.getElementById('" + id + "').value : '')";
}

// A data script: reads the elements and notifies the token and the fields.
std::string ScriptDados(const char* token, const std::vector<const char*>& ids) {
  std::string s = kDataEventoJS;
  s += "external.Notificar(['" + std::string(token) + "'";
  for (const char* id : ids) s += ", " + Valor(id);
  s += ", dataEvento].join('|'));";
  return s;
}

}  // namespace

TnEnderecosPortaleSocial TnEnderecosPortaleSocial::DaInstalacao() {
  return {Variavel("TAVIREL_PORTAL_ESOCIAL"), Variavel("TAVIREL_PORTAL_ESOCIAL_LOGIN"),
          Variavel("TAVIREL_PORTAL_ESOCIAL_SSO")};
}

TnDadosEventosPortal CriarDadosEventosPortal(int codigoEmpresa) {
  TnDadosEventosPortal dados;
  for (const TnLeiauteConsultaPortal& l : LeiautesConsultaPortal())
    dados.emplace_back(l.referencia, CriarConsultaPortaleSocial(l.referencia, codigoEmpresa));
  return dados;
}

std::string RetirarDaFila(std::string& fila) {
  if (fila.empty()) return {};
  if (fila.back() != ';') fila += ';';
  const std::string item = fila.substr(0, fila.find(';'));
  std::string resto;
  std::size_t inicio = 0;
  while (inicio < fila.size()) {
    const std::size_t fim = fila.find(';', inicio);
    const std::string atual = fila.substr(inicio, fim - inicio);
    if (atual != item) resto += atual + ";";
    inicio = fim + 1;
  }
  fila = resto;
  return item;
}

// The page addresses the walk acts on, first match wins.
struct TnRuvDPConsultaReciboPortaleSocial::TnRotaPagina {
  bool (*casa)(const TnEnderecosPortaleSocial& e, const std::string& endereco);
  void (*agir)(TnRuvDPConsultaReciboPortaleSocial& walk);
};

namespace {
bool Contem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }
}  // namespace

const std::vector<TnRuvDPConsultaReciboPortaleSocial::TnRotaPagina>& TnRuvDPConsultaReciboPortaleSocial::Rotas() {
  using W = TnRuvDPConsultaReciboPortaleSocial;
  using E = TnEnderecosPortaleSocial;
  static const std::vector<TnRotaPagina> rotas = {
      {[](const E& e, const std::string& a) { return a == e.portal + "/portal/" || a == e.login + "/login.aspx"; },
       [](W& w) {
         w.ChamaJavaScript("var bs = document.querySelectorAll('#login-acoes div, #login-acoes p, #login-acoes "
                           "button'); for (var i = 0; i < bs.length; i++) { bs[i].click(); }");
       }},
      {[](const E& e, const std::string& a) { return Contem(a, e.sso + "/login"); },
       [](W& w) { w.ChamaJavaScript("document.querySelector('#cert-digital a').click();"); }},
      {[](const E& e, const std::string& a) { return Contem(a, e.portal + "/portal/Home/Inicial"); },
       [](W& w) { w.ProximaAcao(); }},
      {[](const E&, const std::string& a) { return Contem(a, "/portal/Home/Index?trocarPerfil=true"); },
       [](W& w) { w.PerfilProcurador(); }},
      {[](const E&, const std::string& a) { return Contem(a, "/portal/Trabalhador/ConsultaCompleto"); },
       [](W& w) { w.jahFiltrouCPF_ ? w.ColetarLinks() : w.VerificarPaginaConsulta(); }},
      {[](const E&, const std::string& a) {
         return Contem(a, "/portal/Trabalhador/AlteracaoContratualCompleto/DadosContratuaisSomenteLeitura?");
       },
       [](W& w) { w.ScriptAlteracaoContratual(); }},
      {[](const E&, const std::string& a) { return Contem(a, "/portal/Admissao/AdmissaoCompleto/Visualizar?"); },
       [](W& w) { w.ScriptAdmissao(); }},
      {[](const E&, const std::string& a) { return Contem(a, "/portal/Afastamento/"); },
       [](W& w) { w.ScriptAfastamento(); }},
      {[](const E&, const std::string& a) { return Contem(a, "/portal/Trabalhador/AlteracaoCadastralCompleto/"); },
       [](W& w) { w.ScriptAlteracaoCadastral(); }},
      // Termination pages are not read.
      {[](const E&, const std::string& a) { return Contem(a, "/portal/Desligamento/DesligamentoCompleto"); },
       [](W& w) { w.ProximoLink(); }},
  };
  return rotas;
}

void TnRuvDPConsultaReciboPortaleSocial::CriarParametros() {
  TnDMPowerParamWebChrome::CriarParametros();
  Params().AddItem(kEmpresaConsultaReciboPortaleSocial, "Empresa", {TnTipoCampo::String, 200}, TnControleParam::MultiSelecao).SetRequired(true);
  Params().AddItemEntrada(kDataInicialConsultaReciboPortaleSocial, "Data Inicial", "DICDATA");
  Params().AddItem(kContratoConsultaReciboPortaleSocial, "Contrato", {TnTipoCampo::String, 200}, TnControleParam::MultiSelecao);
  Params().AddItem(kTempoConsultaReciboPortaleSocial, "tempo de espera", {TnTipoCampo::String, 20});
  Params().AddItem(kAcoes, "acoes", {TnTipoCampo::String, 200}, TnControleParam::Oculto).SetVisible(false);
}

std::string TnRuvDPConsultaReciboPortaleSocial::MontarFilaCPF() {
  const std::string empresas = Aparado(GetControlValues(kEmpresaConsultaReciboPortaleSocial));
  const std::string contratos = Aparado(GetControlValues(kContratoConsultaReciboPortaleSocial));
  const TnData dataInicial = TnData::Ler(GetControlValues(kDataInicialConsultaReciboPortaleSocial)).value_or(TnData::DeAnoMesDia(1900, 1, 1));
  std::string sql =
      "SELECT DISTINCT FP.CPFFUNC FROM FUNCCONTRATO FC "
      "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "WHERE FP.CPFFUNC <> '000.000.000-00' AND CHAR_LENGTH(FP.CPFFUNC) = 14 "
      "AND (FC.DATADEM IS NULL OR FC.DATADEM >= :DATAINICIAL)" +
      FilterInterval("FC.CODIGOEMPRESA", empresas);
  if (!contratos.empty()) sql += FilterInterval("FC.CODIGOFUNCCONTR", contratos);
  sql += " ORDER BY 1";
  std::string fila;
  auto cpfs = TnContextoHost::Atual().Conexao().Abrir(sql, {{"DATAINICIAL", dataInicial}});
  for (cpfs->First(); !cpfs->Eof(); cpfs->Next())
    fila += SomenteDigitos(cpfs->FieldByName("CPFFUNC").ComoString()) + ";";
  return fila;
}

void TnRuvDPConsultaReciboPortaleSocial::Executar() {
  TnDMPowerParamWebChrome::Executar();
  // Run on its own (not from the import screen), the walk makes its browser here.
  if (!TemNavegador()) CriarNavegador();
  LimparLog();
  filaCPF_ = MontarFilaCPF();
  GravarLog("CPFs: " + filaCPF_);
  finalizouImportacao_ = false;
  jahFiltrouCPF_ = false;
  links_.clear();
  acoes_ = GetControlValues(kAcoes);
  AbrirBowser(enderecos_.login + "/login.aspx");
}

void TnRuvDPConsultaReciboPortaleSocial::AbrirBowser(const std::string& endereco, bool) {
  GravarLog("abrir: " + endereco);
  Navegar(endereco);
}

void TnRuvDPConsultaReciboPortaleSocial::DocumentComplete(const std::string& endereco) {
  TnDMPowerParamWebChrome::DocumentComplete(endereco);
  ChamaJavaScript("alert = function(){};");
  for (const TnRotaPagina& rota : Rotas())
    if (rota.casa(enderecos_, endereco)) {
      rota.agir(*this);
      return;
    }
}

void TnRuvDPConsultaReciboPortaleSocial::ProximaAcao() {
  jahFiltrouCPF_ = false;
  const std::string acao = RetirarDaFila(acoes_);
  if (acao == "DadosEmpregador") {
    ChamaJavaScript("document.querySelector('#menuDadosEmpregador').click();");
  } else if (acao == "GestaoEmpregados") {
    VoltarGestaoEmpregados();
  } else if (acao == "SelecionaOutorga") {
    ChamaJavaScript("document.querySelector('.alterar-perfil').click();");
  } else {
    finalizouImportacao_ = true;
    FecharNavegador();
  }
}

void TnRuvDPConsultaReciboPortaleSocial::VoltarGestaoEmpregados() {
  jahFiltrouCPF_ = false;
  ChamaJavaScript(ClicarLinkComTexto(kGestaoEmpregados));
}

void TnRuvDPConsultaReciboPortaleSocial::PerfilProcurador() {
  std::string inscricao = SomenteDigitos(eSocialRuv().PegarCFGEmpresa(codigoEmpresa_).inscrFederal);
  if (inscricao.size() < 14) inscricao.insert(0, 14 - inscricao.size(), '0');
  const std::string cnpj = FormatarInscrFederal(tifCNPJ, inscricao.substr(0, 14));
  ChamaJavaScript(
      "var perfil = $('#perfilAcesso'); "
      "perfil.find('option:contains(\"Procurador de Pessoa Jurídica - CNPJ\")').prop('selected', true); "
      "perfil.prop('selectedIndex', 2); perfil.trigger('change'); "
      "$('#procuradorCnpj').val(" + LiteralJS(cnpj) + ").trigger('blur'); "
      "$('#btn-verificar-procuracao-cnpj').click(); $('#btnProcuracao').click();");
}

void TnRuvDPConsultaReciboPortaleSocial::VerificarPaginaConsulta() {
  ChamaJavaScript(
      "if (document.body.innerText.indexOf('Dados do Trabalhador') >= 0) "
      "{ external.Notificar('FALHA_ABERTURA_PAGINA_CONSULTA_CPF'); } "
      "else { external.Notificar('SUCESSO_ABERTURA_PAGINA_CONSULTA_CPF'); }");
}

void TnRuvDPConsultaReciboPortaleSocial::ColetarLinks() {
  ChamaJavaScript(
      "var coletar = function() { var lista = ''; "
      "var linhas = function(seletor, marca) { var rs = document.querySelectorAll(seletor); "
      "if (rs.length > 0) { lista += marca + '|'; } "
      "for (var i = 0; i < rs.length; i++) { var c = rs[i].cells[1]; var a = c ? c.querySelector('a') : null; "
      "if (a) { lista += a.getAttribute('href') + '|'; } } }; "
      "linhas('.evento-original', 'Original'); linhas('.grupo-retificacao', 'Retificado'); "
      "external.Notificar('PEGOU_LINKS_DESTE_EMPREGADO|' + lista); }; "
      "var abrirXhr = XMLHttpRequest.prototype.open, enviarXhr = XMLHttpRequest.prototype.send; "
      "XMLHttpRequest.prototype.open = function(m, u) { this._metodo = m; this._url = u; "
      "return abrirXhr.apply(this, arguments); }; "
      "XMLHttpRequest.prototype.send = function(d) { this._dados = d; var r = enviarXhr.apply(this, arguments); "
      "setTimeout(coletar, 2000); return r; }; "
      "var fs = document.querySelectorAll('.iconClosed'); for (var i = 0; i < fs.length; i++) { fs[i].click(); }");
}

void TnRuvDPConsultaReciboPortaleSocial::ProximoCPF() {
  const std::string cpf = RetirarDaFila(filaCPF_);
  GravarLog("ConsultarCPFTrabalhador -> ACpf:  " + cpf);
  if (cpf.empty()) {
    AbrirBowser(enderecos_.portal + "/portal/Home/Inicial");
    return;
  }
  ChamaJavaScript("$.getJSON(" + LiteralJS(enderecos_.portal + "/portal/Trabalhador/ConsultaCompleto/ListarTrabalhadorAutoComplete") +
                  ", {filtro: " + LiteralJS(cpf) + ", tsv: 'False'}, function(r) { if (r && r.length > 0) { "
                  "$('#valorFoiSelecionado').val('true'); $('#idContratoSelecionado').val(r[0].Value); "
                  "$('form').first().submit(); } else { external.Notificar('CPF_NAO_ENCONTRADO|' + " +
                  LiteralJS(cpf) + "); } });");
  jahFiltrouCPF_ = true;
}

void TnRuvDPConsultaReciboPortaleSocial::ProximoLink() {
  std::string item = RetirarDaFila(links_);
  if (item == "Retificado" || item == "Original") {
    complementoTransacao_ = item;
    item = RetirarDaFila(links_);
  } else {
    complementoTransacao_.clear();
  }
  if (!item.empty())
    AbrirBowser(enderecos_.portal + item);
  else
    VoltarGestaoEmpregados();
}

void TnRuvDPConsultaReciboPortaleSocial::ScriptAdmissao() {
  ChamaJavaScript(ScriptDados(
      "DADOSADMISSAO",
      {"NrReciboEventoOriginal", "EventoAdmissao_InfoTrabalhador_Cpf", "EventoAdmissao_InfoTrabalhador_Nome",
       "EventoAdmissao_InfoVinculo_InformacoesRegimeTrabalhista_InformacoesTrabalhadorCeletista_InfoFgts_"
       "DataOpcaoFGTS",
       "EventoAdmissao_InfoVinculo_InformacoesRegimeTrabalhista_InformacoesTrabalhadorCeletista_DataAdmissao"}));
}

void TnRuvDPConsultaReciboPortaleSocial::ScriptAlteracaoContratual() {
  ChamaJavaScript(ScriptDados("DADOSCONTRATUAIS", {"NrReciboEventoOriginal", "cpfTrabalhador", "nomeTrabalhador",
                                                   "AlteracaoContratual_DataAlteracao", "dataAdmissao"}));
}

void TnRuvDPConsultaReciboPortaleSocial::ScriptAlteracaoCadastral() {
  ChamaJavaScript(ScriptDados("DADOSALTERACAOCADASTRAL",
                              {"NrReciboEventoOriginal", "EventoAdmissao_InfoTrabalhador_Cpf",
                               "EventoAdmissao_InfoTrabalhador_Nome", "DataAlteracao",
                               "EventoAdmissao_InfoTrabalhador_Nascimento_DataNascimento"}));
}

void TnRuvDPConsultaReciboPortaleSocial::ScriptAfastamento() {
  ChamaJavaScript(
      std::string("setTimeout(function() { ") + kDataEventoJS +
      "var val = function(id) { var e = document.getElementById(id); return e && e.value ? e.value : null; }; "
      "var sel = document.getElementById('IniAfastamento_CodMotivoAfastamento'); "
      "var motivo = sel && sel.selectedIndex >= 0 ? sel.options[sel.selectedIndex].text : (val('Motivo') || 'NULL'); "
      "var inicio = val('IniAfastamento_DataInicioAfastamento') || val('DataInicio') || 'NULL'; "
      "var fim = val('FimAfastamento_DataTerminoAfastamento') || val('DataFim') || 'NULL'; "
      "var titulo = document.querySelector('.titulo-tabela b'); "
      "external.Notificar(['DADOSAFASTAMENTO', 'AFASTAMENTO', val('NrReciboEventoOriginal'), motivo, inicio, fim, "
      "titulo ? titulo.innerHTML : '', dataEvento].join('|')); }, 2000);");
}

void TnRuvDPConsultaReciboPortaleSocial::LinhaDeDados(const std::string& referencia, std::vector<std::string> campos) {
  campos.push_back(complementoTransacao_.empty() ? "Original" : complementoTransacao_);
  try {
    IConsultaPortaleSocial* consulta = nullptr;
    if (dadosEventos_)
      for (auto& [chave, objeto] : *dadosEventos_)
        if (chave == referencia) consulta = objeto.get();
    if (!consulta) throw std::runtime_error("Referência sem consulta: " + referencia);
    consulta->AdicionarLinha(campos);
  } catch (const std::exception& e) {
    nShowMessage("Ocorreu o seguinte erro ao adicionar os dados de " + referencia + "\r" + e.what());
  }
}

void TnRuvDPConsultaReciboPortaleSocial::Notificar(const std::vector<std::string>& campos) {
  TnDMPowerParamWebChrome::Notificar(campos);
  const std::string token = campos.empty() ? std::string() : campos.front();
  // Data rows carry workers' names: the log keeps their token and size only.
  const bool dados = token.rfind("DADOS", 0) == 0;
  std::string texto;
  for (const std::string& c : campos) texto += (texto.empty() ? "" : "|") + c;
  GravarLog("NOTIFICAR: " + (dados ? token + " (" + std::to_string(campos.size()) + " campos)" : texto));

  static const std::map<std::string, std::string> kReferencias = {{"DADOSCONTRATUAIS", "ALTERACAOCONTRATUAL"},
                                                                  {"DADOSADMISSAO", "ADMISSAO"},
                                                                  {"DADOSAFASTAMENTO", "AFASTAMENTO"},
                                                                  {"DADOSALTERACAOCADASTRAL", "ALTERACAOCADASTRAL"}};
  if (token == "FALHA_ABERTURA_PAGINA_CONSULTA_CPF") {
    AbrirBowser(enderecos_.portal + "/portal/Trabalhador/ConsultaCompleto");
  } else if (token == "SUCESSO_ABERTURA_PAGINA_CONSULTA_CPF") {
    ProximoCPF();
  } else if (token == "PEGOU_LINKS_DESTE_EMPREGADO") {
    links_.clear();
    for (std::size_t i = 1; i < campos.size(); ++i)
      if (campos[i] != "undefined") links_ += campos[i] + ";";
    ProximoLink();
  } else if (auto r = kReferencias.find(token); r != kReferencias.end()) {
    LinhaDeDados(r->second, campos);
    ProximoLink();
  } else if (token == "CPF_NAO_ENCONTRADO") {
    VoltarGestaoEmpregados();
  }
}

}  // namespace corvane

namespace nRuvDPConsultaReciboPortaleSocial_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPConsultaReciboPortaleSocial>(corvane::kFatosConsultaReciboPortaleSocial));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPConsultaReciboPortaleSocial_U

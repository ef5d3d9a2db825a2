#include "nRuvDMeSocialTransacaoRetorno_U.h"

#include <charconv>
#include <memory>
#include <stdexcept>
#include <utility>

#include "nRuvDMeSocialTransacaoStatus_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nEscrituracaoPorEmpresa_U.h"
#include "platform/bookkeeping/nEventoESocial_U.h"
#include "platform/bookkeeping/nUtilEventoESocial_U.h"
#include "platform/bookkeeping/nUtileSocialErrosSolucoes_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nCamposTabela_U.h"
#include "platform/report/nDMPowerParamAreaTrabalho_U.h"

namespace ostrel {

using namespace fw;

namespace {

constexpr const char* kSqlOcorrencias =
    "select CAST(NULL AS VARCHAR(1)) AS ABRIRDOCS, CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOOCORRENCIA, SEQ, "
    "TIPO, DESCRICAO, LOCALIZACAO, NOMEFORMULARIO, NOMECAMPOFOCO, MENSAGEMUSUARIO  from  ESOCIALTRANSACAORETORNO  "
    "ORDER BY CODIGOEMPRESA,CODIGOESOCIALTRANSACAO,CODIGOOCORRENCIA";
constexpr const char* kSqlConsultaOcorrencias =
    "select CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOOCORRENCIA, SEQ, TIPO, DESCRICAO, LOCALIZACAO from "
    "ESOCIALTRANSACAORETORNO  ORDER BY CODIGOEMPRESA,CODIGOESOCIALTRANSACAO, CodigoOcorrencia";

constexpr const char* kValoresTipoESocial = "Nenhum=0;Erro=1;Advertência=2";
constexpr const char* kValoresTipoReinf = "Nenhum=0;Erro=1;Aviso=2";

// Captions of the columns the dictionary leaves without one; hidden columns.
struct TnColuna {
  const char* campo;
  const char* legenda;
  bool visivel = true;
};
constexpr TnColuna kColunasRetorno[] = {
    {kCampoAbrirDocs, " "},
    {"CODIGOEMPRESA", "Empresa"},
    {"CODIGOESOCIALTRANSACAO", "Transação", false},
    {"NOMEFORMULARIO", "Formulário", false},
    {"NOMECAMPOFOCO", "Campo", false},
};
const char* const kSomenteLeitura[] = {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "CODIGOOCORRENCIA", "SEQ",
                                       "TIPO",          "LOCALIZACAO",            "MENSAGEMUSUARIO",  "DESCRICAO"};

void AplicarColunas(fw::TnDMClientDataSet& dm, fw::TnField* campo) {
  for (const TnColuna& c : kColunasRetorno) {
    fw::TnField* f = dm.nClientDataSet().FindField(c.campo);
    if (!f || (campo && campo != f)) continue;
    if (f->DisplayLabel.empty() || f->DisplayLabel == f->Nome()) {
      f->DisplayLabel = c.legenda;
      if (dm.TemDefinicao(c.campo)) dm.GetDefinicao(c.campo).SetDisplayLabel(c.legenda);
    }
    f->Visible = c.visivel;
  }
  if (fw::TnField* f = dm.nClientDataSet().FindField(kCampoAbrirDocs); f && (!campo || campo == f))
    f->ProviderFlags.inUpdate = false;
}

// ---- the key values of an occurrence's registration

struct TnDadoChave {
  std::string tabela, campo, valor;
};

std::int64_t ValorInteiro(const TnDadoChave& d) {
  const std::string_view texto = fw::ApararEspacos(d.valor);
  std::int64_t v = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size())
    throw std::invalid_argument("'" + d.valor + "' não é um valor inteiro válido para o campo " + d.campo + ".");
  return v;
}

// A name the dictionary declares for the table, as it spells it; raises
// for any other, so that no stored text becomes part of a statement.
std::string CampoDeclarado(const std::string& tabela, const std::string& campo) {
  std::string declarado = payroll::VerificarExisteCamposNaTabela(tabela, campo);
  if (declarado.empty() || declarado.find(';') != std::string::npos)
    throw std::invalid_argument("Campo " + campo + " não declarado na tabela " + tabela + ".");
  return declarado;
}

constexpr const char* kSqlDadosTransacao =
    " SELECT ESD.CAMPO       , ESD.VALOR       , ESD.TABELA    FROM ESOCIALDADOS ESD    JOIN ESOCIALTRANSACAO EST "
    "     ON EST.CODIGOESOCIALTRANSACAO = ESD.CODIGOESOCIALTRANSACAO     AND EST.CODIGOEMPRESA = ESD.CODIGOEMPRESA "
    "  WHERE EST.CODIGOEMPRESA = :EMPRESA     AND ESD.CODIGOESOCIALTRANSACAO = :TRANSACAO";

// The transaction's key data: from its event's own data table (one pair per
// control field but the company), else from ESOCIALDADOS.
std::vector<TnDadoChave> DadosDaTransacao(fw::TnDMConexao& conexao, int empresa, std::int64_t transacao) {
  const fw::TnParametros parametros{{"EMPRESA", empresa}, {"TRANSACAO", transacao}};
  std::vector<TnDadoChave> dados;
  auto linhaEvento = conexao.Abrir(
      "SELECT EVENTO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :EMPRESA AND CODIGOESOCIALTRANSACAO = :TRANSACAO",
      parametros);
  const std::string evento =
      linhaEvento->IsEmpty() ? std::string() : std::string(fw::ApararEspacos(linhaEvento->Fields(0).ComoString()));
  if (!evento.empty() && bookkeeping::TneSocialUtil::UsaNovaTabelaEsocialDados(evento)) {
    auto objeto = bookkeeping::TnESocialFabrica::CriarEvento(empresa, evento);
    const std::string tabelaDados = bookkeeping::TneSocialUtil::PegarTabelaeSocialDados(evento);
    if (!objeto || objeto->GetTabelas().empty() || !fw::TnDicionario::Instancia()->Tabela(tabelaDados)) return dados;
    std::vector<std::string> campos;
    for (const std::string& c : objeto->GetCamposControle())
      if (!bookkeeping::TnEventoESocial::EhCampoCodigoEmpresa(c)) campos.push_back(CampoDeclarado(tabelaDados, c));
    if (campos.empty()) return dados;
    std::string colunas;
    for (const std::string& c : campos) colunas += (colunas.empty() ? "ESD." : ", ESD.") + c;
    auto linhas = conexao.Abrir("SELECT " + colunas + "   FROM " + tabelaDados +
                                    " ESD    JOIN ESOCIALTRANSACAO EST      ON EST.CODIGOESOCIALTRANSACAO = "
                                    "ESD.CODIGOESOCIALTRANSACAO     AND EST.CODIGOEMPRESA = ESD.CODIGOEMPRESA   "
                                    "WHERE EST.CODIGOEMPRESA = :EMPRESA     AND ESD.CODIGOESOCIALTRANSACAO = :TRANSACAO",
                                parametros);
    if (linhas->IsEmpty()) return dados;
    for (const std::string& c : campos) {
      const fw::TnField& f = linhas->FieldByName(c);
      dados.push_back({objeto->GetTabelas().front(), c, f.EhNulo() ? std::string() : f.ComoString()});
    }
    return dados;
  }
  auto linhas = conexao.Abrir(kSqlDadosTransacao, parametros);
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    const fw::TnField& valor = linhas->FieldByName("VALOR");
    dados.push_back({std::string(fw::ApararEspacos(linhas->FieldByName("TABELA").ComoString())),
                     std::string(fw::ApararEspacos(linhas->FieldByName("CAMPO").ComoString())),
                     valor.EhNulo() ? std::string() : valor.ComoString()});
  }
  return dados;
}

void Acrescentar(std::map<std::string, std::int64_t>& chave, const std::string& campo, std::int64_t valor) {
  if (!chave.emplace(fw::EmMaiusculas(campo), valor).second)
    throw std::invalid_argument("Campo " + campo + " repetido nos dados da transação.");
}

}  // namespace

std::map<std::string, std::int64_t> ValoresChaveCadastro(fw::TnDMConexao& conexao, int empresa,
                                                         std::int64_t transacao, const std::string& tabelaModulo,
                                                         const std::vector<std::string>& chaveModulo) {
  std::map<std::string, std::int64_t> chave;
  const std::vector<TnDadoChave> dados = DadosDaTransacao(conexao, empresa, transacao);
  if (dados.empty()) return chave;
  // The data came from the registration's own table.
  if (fw::IguaisSemCaixa(dados.front().tabela, tabelaModulo)) {
    for (const TnDadoChave& d : dados) Acrescentar(chave, d.campo, ValorInteiro(d));
    chave.emplace("CODIGOEMPRESA", empresa);
    return chave;
  }
  // Else the registration's record joined to the origin's by the key fields
  // both tables declare.
  const std::string& origem = dados.front().tabela;
  std::string juntos;
  for (const std::string& c : chaveModulo) juntos += (juntos.empty() ? "" : ";") + c;
  const std::vector<std::string> comuns =
      fw::SepararLista(payroll::VerificarExisteCamposNaTabela(tabelaModulo, payroll::VerificarExisteCamposNaTabela(origem, juntos)));
  if (comuns.empty()) return chave;
  fw::TnParametros parametros;
  std::string condicao;
  // A stored field the origin does not declare (an event's control field of
  // another of its tables) takes no part in the condition.
  for (std::size_t i = 0; i < dados.size(); ++i) {
    const std::string campo = payroll::VerificarExisteCamposNaTabela(origem, dados[i].campo);
    if (campo.empty() || campo.find(';') != std::string::npos) continue;
    const std::string nome = "V" + std::to_string(i);
    condicao += (condicao.empty() ? "O." : " AND O.") + campo + " = :" + nome;
    parametros.Adicionar(nome, ValorInteiro(dados[i]));
  }
  if (condicao.empty()) return chave;
  if (!payroll::VerificarExisteCamposNaTabela(origem, "CODIGOEMPRESA").empty()) {
    condicao += (condicao.empty() ? "" : " AND ") + std::string("O.CODIGOEMPRESA = :EMPRESA");
    parametros.Adicionar("EMPRESA", empresa);
  }
  std::string colunas, juncao;
  for (const std::string& c : comuns) {
    colunas += (colunas.empty() ? "E." : ", E.") + c;
    juncao += (juncao.empty() ? "E." : " AND E.") + c + " = O." + c;
  }
  auto linhas = conexao.Abrir(" SELECT " + colunas + "   FROM " + origem + " O    JOIN " + tabelaModulo + " E      ON " +
                                  juncao + "  WHERE " + condicao,
                              parametros);
  if (linhas->IsEmpty()) return chave;
  for (const std::string& c : comuns)
    if (const fw::TnField& f = linhas->FieldByName(c); !f.EhNulo()) Acrescentar(chave, c, f.ComoInt64());
  return chave;
}

// ---- the occurrence list

std::string TnRuvDMeSocialTransacaoRetorno::PegarVerificaSelecao() const {
  return (EhReinf() ? bookkeeping::FEFDReinfPorEmpresa() : bookkeeping::FeSocialPorEmpresa()) ? "CodigoEmpresa" : "";
}

void TnRuvDMeSocialTransacaoRetorno::nClientDataSetBeforeOpen() {
  TnDMClientDataSet::nClientDataSetBeforeOpen();
  ConfigurarValoresTipo();
}

void TnRuvDMeSocialTransacaoRetorno::ConfigurarValoresTipo() {
  if (TemDefinicao("TIPO")) GetDefinicao("TIPO").TrocarNomesValores(kValoresTipoESocial);
}

void TnRuvDMEFDReinfTransacaoRetorno::ConfigurarValoresTipo() {
  if (TemDefinicao("TIPO")) GetDefinicao("TIPO").TrocarNomesValores(kValoresTipoReinf);
}

void TnRuvDMeSocialTransacaoRetorno::ConfigurarCampo(fw::TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  AplicarColunas(*this, campo);
  if (!campo || campo->Nome() == "TIPO") ConfigurarValoresTipo();
}

void TnRuvDMeSocialTransacaoRetorno::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  ConfigurarActionForm({fw::TnActBtnForm::Gravar, fw::TnActBtnForm::Incluir, fw::TnActBtnForm::Excluir}, false);
  // The command line shows the kind by its caption too.
  if (fw::TnField* tipo = nClientDataSet().FindField("TIPO"))
    tipo->OnGetText += [this](const fw::TnField& f, std::string& texto, bool) {
      if (f.EhNulo() || !TemDefinicao("TIPO")) return;
      if (auto legenda = GetDefinicao("TIPO").NomesValores().LegendaDoValor(f.ComoString())) texto = *legenda;
    };
  const bool cloud = fw::EhCloud();
  const bool semEmpresa = PegarVerificaSelecao().empty();
  EdVisibleField("CODIGOEMPRESA", semEmpresa);
  EdVisibleField(kCampoAbrirDocs, !cloud);
  if (!cloud) {
    fw::TnClientDataSet& ds = nClientDataSet();
    for (int i = 0; i < ds.FieldCount(); ++i)
      if (TemDefinicao(ds.Fields(i).Nome())) GetDefinicao(ds.Fields(i).Nome()).SetHint(kDicaAbrirCadastro);
    for (const char* c : kSomenteLeitura) EdReadOnlyField(c, true);
    if (TemDefinicao(kCampoAbrirDocs)) GetDefinicao(kCampoAbrirDocs).SetHint("Ajuda");
    EventosDefinicao(kCampoAbrirDocs).DefIntButtonClick += [this](fw::TnField&) { AbrirAjuda(); };
    fw::CriarToolButton(ActionsDataSet(), "AbrirCadastro", "Abrir Cadastro",
                        {.hint = kDicaAbrirCadastro, .onExecute = [this](fw::TnAction&) { AbrirCadastro(); }});
  }
  // In the web front end the toolbar's; elsewhere beside the column's button.
  fw::CriarToolButton(ActionsDataSet(), "Ajuda", "Ajuda",
                      {.imageIndex = 340, .hint = "Abrir ajuda do retorno",
                       .onExecute = [this](fw::TnAction&) { AbrirAjuda(); }});
}

void TnRuvDMEFDReinfTransacaoRetorno::DepoisConfigurar() {
  TnRuvDMeSocialTransacaoRetorno::DepoisConfigurar();
  consulta_ = fw::EhCloud() ? "" : "nRuvDCEFDReinfTransacaoRetorno";
  fw::HabilitaDesabilitaActions(ActionsDataSet(), std::vector<std::string>{"actManut"}, false);
}

void TnRuvDMeSocialTransacaoRetorno::AbrirAjuda() {
  const fw::TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || ds.IsEmpty()) return;
  std::string texto(fw::ApararEspacos(ds.FieldByName("LOCALIZACAO").ComoString()));
  if (texto.empty()) texto = fw::ApararEspacos(ds.FieldByName("DESCRICAO").ComoString());
  const bookkeeping::TnUtileSocialErrosSolucoes& solucoes = bookkeeping::TnUtileSocialErrosSolucoes::Instancia();
  std::string chave = solucoes.MontarChaveApartirDoErro(texto);
  if (!solucoes.ChaveEstaNoPadrao(chave)) chave.clear();
  const std::string endereco = bookkeeping::EnderecoPaginaChave(report::EnderecoConfigurado(kVariavelSiteAjuda, ""), chave);
  if (!endereco.empty()) fw::PedirAberturaEndereco(*this, endereco);
}

void TnRuvDMEFDReinfTransacaoRetorno::AbrirAjuda() {
  const std::string endereco(fw::ApararEspacos(report::EnderecoConfigurado(kVariavelAjudaReinf, "")));
  if (fw::ComecaSemCaixa(endereco, "https://")) fw::PedirAberturaEndereco(*this, endereco);
}

namespace {

// The registration opened from an occurrence lives for this call alone.
struct TnCadastroAberto {
  fw::TnInstanciasDM& instancias;
  fw::TnDM* dm;
  ~TnCadastroAberto() { instancias.DestruirDM(dm); }
};

}  // namespace

void TnRuvDMeSocialTransacaoRetorno::AbrirCadastro() {
  const fw::TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || ds.IsEmpty()) return;
  const std::string classe(fw::ApararEspacos(ds.FieldByName("NOMEFORMULARIO").ComoString()));
  if (classe.empty()) return;
  fw::TnAction* acao = fw::MontarActionsDoContexto(Contexto()).FindAction("act" + classe);
  if (!acao || !fw::nFindClass(classe)) throw fw::EAction(kFormularioNaoEncontrado);
  const int empresa = ds.FieldByName("CODIGOEMPRESA").ComoInteger();
  const std::int64_t transacao = ds.FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64();
  const std::string foco(fw::ApararEspacos(ds.FieldByName("NOMECAMPOFOCO").ComoString()));

  fw::TnInstanciasDM& instancias = fw::InstanciasDM(Contexto());
  TnCadastroAberto aberto{instancias, &instancias.CriarDMNovo(classe, acao)};
  auto* cadastro = dynamic_cast<fw::TnDMClientDataSet*>(aberto.dm);
  if (!cadastro) throw fw::EAction(kFormularioNaoEncontrado);
  fw::TnClientDataSet& dados = cadastro->nClientDataSet();
  if (dados.Active())
    cadastro->Refresh();
  else
    dados.Open();
  const std::vector<std::string> campos = fw::SepararLista(cadastro->ChavePrimaria());
  const std::string tabela = fw::EmMaiusculas(classe.size() > 7 ? classe.substr(7) : std::string());
  const auto valores = ValoresChaveCadastro(Contexto().Conexao(), empresa, transacao, tabela, campos);
  if (!valores.empty()) {
    // The key's leading fields that have values position the record.
    std::string indice;
    fw::TnValores chave;
    for (const std::string& c : campos) {
      auto it = valores.find(fw::EmMaiusculas(c));
      if (it == valores.end()) break;
      indice += (indice.empty() ? "" : ";") + c;
      chave.emplace_back(it->second);
    }
    if (!chave.empty() && !dados.IsEmpty()) {
      dados.SetIndexFieldNames(indice);
      dados.FindNearest(chave);
    }
  }
  fw::TnPedidoCadastro pedido{classe, acao->Caption().empty() ? classe : acao->Caption(), {},
                              dados.FindField(foco) ? foco : std::string()};
  if (!dados.IsEmpty())
    for (const std::string& c : campos)
      if (const fw::TnField* f = dados.FindField(c); f && !f->EhNulo()) pedido.chave.emplace_back(f->Nome(), f->ComoString());
  instancias.Apresentar(*cadastro, true);
  fw::PedirAberturaCadastro(*this, std::move(pedido));
}

// ---- the lookup twin

void TnRuvDCeSocialTransacaoRetorno::ConfigurarCampo(fw::TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  AplicarColunas(*this, campo);
}

namespace {

constexpr fw::TnFatosClasse FatosOcorrencias(std::string_view caption, bool reinf) {
  fw::TnFatosClasse f = FatosLista(caption, reinf);
  f.tabela = "ESOCIALTRANSACAORETORNO";
  f.sql = kSqlOcorrencias;
  return f;
}
constexpr fw::TnFatosClasse kFatosRetorno = FatosOcorrencias("Transações Retorno - eSocial", false);
constexpr fw::TnFatosClasse kFatosRetornoReinf = FatosOcorrencias("Transações Retorno - Reinf", true);

constexpr fw::TnFatosClasse FatosConsultaOcorrencias(fw::TnCategoriaMenu categoria, std::string_view caption,
                                                     bool reinf) {
  return {.categoria = categoria,
          .caption = caption,
          .ordem = 9,
          .direito = fw::TnDireitoClasse::NaoControlado,
          .modulo = reinf ? 0 : fw::kModuloFolha,
          .disponivel = reinf ? menu::NaFolhaOuFiscal : nullptr,
          .tipoObjeto = fw::kTipoClasseConsulta,
          .tabela = "ESOCIALTRANSACAORETORNO",
          .sql = kSqlConsultaOcorrencias,
          .indice = "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;CODIGOOCORRENCIA"};
}
constexpr fw::TnFatosClasse kFatosConsulta =
    FatosConsultaOcorrencias(menu::kConsultas, "Transações Retorno - eSocial", false);
constexpr fw::TnFatosClasse kFatosConsultaReinf =
    FatosConsultaOcorrencias(menu::kConsultasReinf, "Transações Retorno - Reinf", true);

}  // namespace

}  // namespace ostrel

namespace nRuvDMeSocialTransacaoRetorno_U {
namespace {
using namespace ostrel;
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<TnRuvDMeSocialTransacaoRetorno>(kFatosRetorno),
    fw::Classe<TnRuvDMEFDReinfTransacaoRetorno>(kFatosRetornoReinf),
    fw::Classe<TnRuvDMEFDReinfTransacaoRetornoPendente>(kFatosRetornoReinf),
    fw::Classe<TnRuvDMeSocialTransacaoRetornoEnviadas>(kFatosRetornoReinf),
    fw::Classe<TnRuvDMeSocialTransacaoRetornoValidadas>(kFatosRetornoReinf),
    fw::Classe<TnRuvDMeSocialTransacaoRetornoRejeitadasDuplicidade>(kFatosRetornoReinf),
    fw::Classe<TnRuvDMeSocialTransacaoRetornoRejeitadasIntervencao>(kFatosRetornoReinf),
    fw::Classe<TnRuvDMEFDReinfTransacaoRetornoAreaTrabalho>(kFatosRetornoReinf),
    fw::Classe<TnRuvDCeSocialTransacaoRetorno>(kFatosConsulta),
    fw::Classe<TnRuvDCEFDReinfTransacaoRetorno>(kFatosConsultaReinf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialTransacaoRetorno_U

#include "nRuvDMTransacaoLista_U.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "nRuvControleeSocialTransacao_U.h"
#include "nRuvReciboTransacaoInterfaces_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nEscrituracaoPorEmpresa_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nRuvGerenciadorSelecionador_U.h"

namespace ostrel {

using namespace fw;

using Controle = TnRuvControleeSocialTransacao;

namespace {

// Name, caption and image of each action; its cloud form action is the
// name + "Cloud" (the scheduled list offers both in cloud mode).
struct TnDadosAcao {
  const char* nome;
  const char* caption;
  int imagem;
};

const TnDadosAcao& Dados(TnAcaoTransacao acao) {
  static const TnDadosAcao kDados[] = {
      {"GerarXML", "Gerar e Validar XML", 300},
      {"ExtrairXMLEnvio", "Extrair XML envio", 247},
      {"ExtrairXMLRetorno", "Extrair XML Retorno", 246},
      {"Reagendar", "Reagendar", 88},
      {"TransferirParaRejeitadasComIntervencoes", "Transferir para Rejeitadas com Intervenções", 221},
      {"GerarOperacaoValidade", "Alterar Operação e Validade", 386},
      {"RenviarConsulta", "Reenviar Consulta", 63},
      {"CarregarXML", "Carregar XML", 246},
      {"EditarXML", "Editar XML", 287},
      {"IncluirRecibo", "Incluir Recibo", 349},
      {"GerarExclusaoEvento", "Gerar Exclusão do Evento", 9},
      {"GerarRetificacaoEvento", "Gerar Retificação do Evento", 285},
  };
  return kDados[static_cast<int>(acao)];
}

std::string NomeFormulario(TnAcaoTransacao acao) { return std::string(Dados(acao).nome) + "Cloud"; }

// Columns read under another name or made by the statement.
std::string ExpressaoColuna(std::string_view coluna) {
  if (coluna == kCampoValidarTrans) return "CAST(NULL AS VARCHAR(1)) AS VALIDARTRANS";
  if (coluna == "DATAHORAINICIALENVIO") return "DATAINICIALENVIO AS DATAHORAINICIALENVIO";
  return std::string(coluna);
}

// Captions of the columns the dictionary leaves without one.
struct TnLegenda {
  const char* campo;
  const char* legenda;
};
constexpr TnLegenda kLegendas[] = {
    {kCampoSelecionado, " "},
    {kCampoValidarTrans, "Incluir Recibo"},
    {"DATAHORAINICIALENVIO", "Data/Hora Início Envio"},
    {"CODIGOEMPRESA", "Empresa"},
    {"CODIGOESOCIALTRANSACAO", "Transação"},
    {"CODIGOUSUARIO", "Usuário"},
    {"IDEVENTO", "Id do Evento"},
};

// Columns that are no column of the table: never written back.
constexpr const char* kDerivadas[] = {kCampoSelecionado, kCampoValidarTrans, "DATAHORAINICIALENVIO"};

void GravarArquivoLista(const std::filesystem::path& caminho, const std::string& conteudo) {
  std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
  arquivo << conteudo;
  if (!arquivo) throw std::runtime_error("Não foi possível gravar o arquivo " + caminho.string() + ".");
}

// Written to the session's temporary folder and offered to the person.
void OferecerXML(const std::string& nome, const std::string& conteudo) {
  GravarArquivoLista(fw::PastaTemporariaAtual() / nome, conteudo);
  fw::OferecerArquivo(nome, conteudo, "text/xml");
}

struct TnLinhaAtual {
  std::string evento;
  int empresa = 0;
  std::int64_t transacao = 0;
};

TnLinhaAtual LinhaAtual(const fw::TnClientDataSet& ds) {
  if (!ds.Active() || ds.IsEmpty()) throw std::runtime_error("Não há transação selecionada.");
  return {std::string(fw::ApararEspacos(ds.FieldByName("EVENTO").ComoString())),
          ds.FieldByName("CODIGOEMPRESA").ComoInteger(), ds.FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64()};
}

// The stored XML column of the row's ESOCIALXML row, decompressed; empty
// when there is none.
std::string XMLArmazenado(fw::TnDMConexao& conexao, const TnLinhaAtual& linha, const char* coluna) {
  auto xml = conexao.Abrir(std::string("SELECT ") + coluna +
                               " FROM ESOCIALXML WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T",
                           {{"E", linha.empresa}, {"T", linha.transacao}});
  if (xml->IsEmpty() || xml->Fields(0).EhNulo()) return {};
  return bookkeeping::DescompactarXML(xml->Fields(0).ComoString());
}

}  // namespace

std::string NomeArquivoTransacao(const std::string& evento, int empresa, std::int64_t transacao,
                                 const std::string& sufixo) {
  return fw::NomeArquivoSeguro(evento + "_" + std::to_string(empresa) + "_" + std::to_string(transacao) + sufixo);
}

TnRuvDMTransacaoLista::TnRuvDMTransacaoLista() = default;
TnRuvDMTransacaoLista::~TnRuvDMTransacaoLista() = default;

bool TnRuvDMTransacaoLista::PorEmpresa() const {
  return EhReinf() ? bookkeeping::FEFDReinfPorEmpresa() : bookkeeping::FeSocialPorEmpresa();
}

std::string TnRuvDMTransacaoLista::PegarVerificaSelecao() const { return PorEmpresa() ? "CodigoEmpresa" : ""; }

std::string TnRuvDMTransacaoLista::TextoSQL() const {
  std::string colunas = "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOESOCIALTRANSACAOLOTE, DATA";
  for (const char* c : Perfil().colunas) colunas += ", " + ExpressaoColuna(c);
  return "select 0 AS SELECIONADO, " + colunas + " from ESOCIALTRANSACAO where ESCRITURACAO = :" +
         kParamEscrituracao + " and " + Perfil().condicao + " ORDER BY CODIGOEMPRESA,CODIGOESOCIALTRANSACAO";
}

void TnRuvDMTransacaoLista::PrepararSQL(std::string& sql, fw::TnParametros& parametros) {
  TnDMClientDataSet::PrepararSQL(sql, parametros);
  AtualizarParametro(parametros);
}

void TnRuvDMTransacaoLista::AtualizarParametro(fw::TnParametros& parametros) {
  parametros.Adicionar(kParamEscrituracao, PegarEscrituracao());
}

void TnRuvDMTransacaoLista::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  if (fw::EhCloud() && Perfil().detalheCloud)
    AddInfoDetalhe({.classe = Perfil().detalheCloud, .camposMestre = kChaveTransacao, .camposDetalhe = kChaveTransacao,
                    .emGrade = true});
}

// An occurrence pane whose class is not installed here is left out.
bool TnRuvDMTransacaoLista::DetalheVisivel(const fw::TnInfoDetalhe& info) const {
  return fw::nFindClass(info.classe) != nullptr && TnDMClientDataSet::DetalheVisivel(info);
}

void TnRuvDMTransacaoLista::ConfigurarCampo(fw::TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  for (const TnLegenda& l : kLegendas)
    if (fw::TnField* f = nClientDataSet().FindField(l.campo); f && (!campo || campo == f)) {
      if (f->DisplayLabel.empty() || f->DisplayLabel == f->Nome()) {
        f->DisplayLabel = l.legenda;
        if (TemDefinicao(l.campo)) GetDefinicao(l.campo).SetDisplayLabel(l.legenda);
      }
    }
  for (const char* d : kDerivadas)
    if (fw::TnField* f = nClientDataSet().FindField(d)) f->ProviderFlags.inUpdate = false;
  // What the person may not type the definitions say; the actions still
  // write a row's status through the grid.
  for (int i = 0; i < nClientDataSet().FieldCount(); ++i)
    if (fw::TnField& f = nClientDataSet().Fields(i); (!campo || campo == &f) && TemDefinicao(f.Nome()))
      f.ReadOnly = false;
}

void TnRuvDMTransacaoLista::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  ConfigurarActionForm({fw::TnActBtnForm::Incluir, fw::TnActBtnForm::Excluir}, false);
  fw::HabilitaDesabilitaActions(ActionsDataSet(), std::vector<std::string>{"actManut"}, false);
  const TnPerfilLista& perfil = Perfil();
  EdVisibleField("CODIGOEMPRESA", !PorEmpresa());
  if (EhReinf()) EdVisibleField("VERSAOLEIAUTEESOCIAL", false);
  for (const char* c : {"ORIGEMTRANSACAO", "NOMEARQIMPORTACAO"})
    if (nClientDataSet().FindField(c)) EdVisibleField(c, false);
  for (const char* c : perfil.ocultas) EdVisibleField(c, false);
  // The person types nothing but the tick, in either front end.
  GradeSomenteLeitura(EhDomestico());
  const bool cloud = fw::EhCloud();
  if (cloud) CriarAcoesFormulario(EhReinf() && !perfil.agendada);
  if (!cloud || perfil.agendada || perfil.mesmaTelaNaNuvem) {
    for (const TnBotaoLista& b : perfil.barra) CriarBotao(b.acao, b.atalho);
    if (!EhDomestico()) CriarAcoesOrdenacao();
    CriarBotaoRecibo();
    if (!EhDomestico()) CriarSelecionador();
  }
  if (EhReinf() && !perfil.mesmaTelaNaNuvem) {
    consulta_ = cloud ? "" : kConsultaEFDReinfTransacao;
    if (cloud) {
      EdVisibleField(kCampoSelecionado, false);
      if (nClientDataSet().FindField(kCampoValidarTrans)) EdVisibleField(kCampoValidarTrans, false);
      fw::HabilitaDesabilitaActions(
          ActionsDataSet(),
          std::vector<fw::TnDataSetAction>{fw::TnDataSetAction::Insert, fw::TnDataSetAction::Edit,
                                           fw::TnDataSetAction::Delete},
          false);
    }
  }
}

// Read only for the person, not for the actions, which write the status of
// a row before they apply it.
void TnRuvDMTransacaoLista::GradeSomenteLeitura(bool tudo) {
  for (int i = 0; i < nClientDataSet().FieldCount(); ++i) {
    fw::TnField& f = nClientDataSet().Fields(i);
    if (!tudo && f.Nome() == kCampoSelecionado) continue;
    if (TemDefinicao(f.Nome()))
      GetDefinicao(f.Nome()).SetReadOnly(true);
    else
      f.ReadOnly = true;
  }
}

fw::TnAction& TnRuvDMTransacaoLista::CriarBotao(TnAcaoTransacao acao, const char* atalho) {
  const TnDadosAcao& d = Dados(acao);
  barra_.push_back(d.nome);
  return fw::CriarToolButton(ActionsDataSet(), d.nome, d.caption,
                             {.imageIndex = d.imagem,
                              .shortCut = atalho ? atalho : "",
                              .onExecute = [this, acao](fw::TnAction&) { Executar(acao); }});
}

void TnRuvDMTransacaoLista::CriarAcoesOrdenacao() {
  struct TnOrdem {
    const char* nome;
    const char* atalho;
    const char* campo;
  };
  for (const TnOrdem& o : {TnOrdem{"OrdenarTransacao", "Ctrl+Shift+T", "CODIGOESOCIALTRANSACAO"},
                           TnOrdem{"OrdenarEvento", "Ctrl+Shift+E", "EVENTO"}})
    fw::CriarToolButton(ActionsDataSet(), o.nome, "",
                        {.shortCut = o.atalho, .oculto = true, .onExecute = [this, campo = std::string(o.campo)](
                                                                               fw::TnAction&) {
                           nClientDataSet().SetIndexFieldNames("");
                           nClientDataSet().SetIndexFieldNames(campo);
                         }});
}

// The grid button of VALIDARTRANS: the receipt by hand (eSocial, EFD-Reinf);
// a domestic/MEI list has no receipt and hides the column.
void TnRuvDMTransacaoLista::CriarBotaoRecibo() {
  if (!nClientDataSet().FindField(kCampoValidarTrans)) return;
  if (EhDomestico()) {
    EdVisibleField(kCampoValidarTrans, false);
    return;
  }
  if (TemDefinicao(kCampoValidarTrans)) GetDefinicao(kCampoValidarTrans).SetHint("Validar Evento Manualmente");
  EventosDefinicao(kCampoValidarTrans).DefIntButtonClick += [this](fw::TnField&) { ValidarEvento(); };
}

void TnRuvDMTransacaoLista::ValidarEvento() {
  const fw::TnClientDataSet& ds = nClientDataSet();
  const TnLinhaAtual linha = LinhaAtual(ds);
  auto recibo = TnRuvReciboTransacaoFactory::New()->Criar(PegarEscrituracao());
  if (!recibo) return;
  const fw::TnField& versao = ds.FieldByName("VERSAOLEIAUTEESOCIAL");
  recibo->CodigoEmpresa(linha.empresa)
      .CodigoTransacao(linha.transacao)
      .VersaoLeiauteeSocial(bookkeeping::VersaoLeiauteDeValor(versao.EhNulo() ? 0 : versao.ComoInteger()))
      .DMAtualizar(NomeClasse())
      .Executar();
}

void TnRuvDMTransacaoLista::CriarSelecionador() {
  selecionador_ = std::make_unique<report::TnRuvGerenciadorSelecionador>();
  selecionador_->Configurar(nClientDataSet(), kCampoSelecionado);
}

// A tick is the grid's alone: with no column of the table changed, the
// posted row leaves no change to apply.
void TnRuvDMTransacaoLista::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  fw::TnClientDataSet& ds = nClientDataSet();
  if (ds.ChangeCount() == 0) return;
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const fw::TnField& f = ds.Fields(i);
    if (!f.ProviderFlags.inUpdate || f.Calculado()) continue;
    if (!(f.Valor() == f.OldValue())) return;
  }
  ds.MergeChangeLog();
}

void TnRuvDMTransacaoLista::CriarAcoesFormulario(bool naBarra) {
  for (const TnAcaoFormularioLista& a : Perfil().formulario) {
    const TnDadosAcao& d = Dados(a.acao);
    std::string nome;
    if (a.acao == TnAcaoTransacao::IncluirRecibo) {
      nome = d.nome;
      fw::CriarActAbrirProcesso(*this, {.nome = nome,
                                        .caption = d.caption,
                                        .classeProcesso = kClasseReciboReinfCloud,
                                        .camposOrigem = "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;VERSAOLEIAUTEESOCIAL",
                                        .parametrosDestino = "PCODIGOEMPRESA;PCODIGOTRANSACAO;PVERSAOLEIAUTE"})
          .SetImageIndex(d.imagem)
          .SetShortCut("");
    } else {
      nome = NomeFormulario(a.acao);
      fw::CriarToolButton(ActionsDataSet(), nome, d.caption,
                          {.imageIndex = d.imagem, .onExecute = [this, acao = a.acao](fw::TnAction&) {
                             ExecutarCloud(acao);
                           }})
          .SetControlaDireito(false);
    }
    formulario_.push_back(nome);
    if (a.listada) listadas_.push_back(nome);
    const bool soFormulario = a.acao == TnAcaoTransacao::IncluirRecibo || a.acao == TnAcaoTransacao::EditarXML ||
                              a.acao == TnAcaoTransacao::GerarOperacaoValidade;
    if (naBarra && !soFormulario) barra_.push_back(nome);
  }
}

void TnRuvDMTransacaoLista::Executar(TnAcaoTransacao acao) {
  fw::TnClientDataSet& ds = nClientDataSet();
  const int escrituracao = PegarEscrituracao();
  switch (acao) {
    case TnAcaoTransacao::GerarXML: Controle::GerarXMLTransacao(ds, escrituracao); break;
    case TnAcaoTransacao::ExtrairXMLEnvio: Controle::BuscarXMLEnvioTransacao(ds); break;
    case TnAcaoTransacao::ExtrairXMLRetorno: Controle::BuscarXMLRetornoTransacao(ds); break;
    case TnAcaoTransacao::Reagendar: Reagendar(); break;
    case TnAcaoTransacao::TransferirRejeitadaIntervencao:
      Controle::EnviarTransacaoParaRejeitadaComIntervencao(ds, true);
      break;
    case TnAcaoTransacao::GerarOperacaoValidade: Controle::GerarOperacaoValidadeTransacao(ds, escrituracao); break;
    case TnAcaoTransacao::ReenviarConsulta: Controle::ReenviarConsulta(ds); break;
    case TnAcaoTransacao::CarregarXML: Controle::ImportarXMLTransacao(ds, escrituracao); break;
    case TnAcaoTransacao::EditarXML: EditarXML(); break;
    case TnAcaoTransacao::IncluirRecibo: break;
    case TnAcaoTransacao::GerarExclusaoEvento: GerarExclusaoEvento(); break;
    case TnAcaoTransacao::GerarRetificacaoEvento: Controle::RetificarTransacoes(ds, true); break;
  }
}

void TnRuvDMTransacaoLista::ExecutarCloud(TnAcaoTransacao acao) {
  fw::TnClientDataSet& ds = nClientDataSet();
  switch (acao) {
    case TnAcaoTransacao::GerarXML: {
      const TnLinhaAtual linha = LinhaAtual(ds);
      const std::string xml = Controle::GerarXMLTransacaoCloud(ds, PegarEscrituracao());
      // An error was shown already: no empty file is offered for it.
      if (!xml.empty()) OferecerXML(NomeArquivoTransacao(linha.evento, linha.empresa, linha.transacao, ".xml"), xml);
      break;
    }
    case TnAcaoTransacao::ExtrairXMLEnvio:
    case TnAcaoTransacao::ExtrairXMLRetorno: {
      const bool envio = acao == TnAcaoTransacao::ExtrairXMLEnvio;
      const TnLinhaAtual linha = LinhaAtual(ds);
      OferecerXML(NomeArquivoTransacao(linha.evento, linha.empresa, linha.transacao, envio ? "_XML.xml" : "_XMLRETORNO.xml"),
                  XMLArmazenado(Contexto().Conexao(), linha, envio ? "XML" : "XMLRETORNO"));
      break;
    }
    case TnAcaoTransacao::EditarXML: AbrirEditorXMLComoDetalhe(); break;
    default: Executar(acao); break;
  }
}

void TnRuvDMTransacaoLista::EditarXML() { AbrirEditorXMLComoDetalhe(); }

void TnRuvDMTransacaoLista::GerarExclusaoEvento() { Controle::ExcluirTransacoes(nClientDataSet(), true); }

void TnRuvDMTransacaoLista::Reagendar() { Controle::ReagendarTransacao(nClientDataSet(), true); }

// The editor on the current row (company and transaction), shown modally;
// nothing when the editor is not installed here.
void TnRuvDMTransacaoLista::AbrirEditorXMLComoDetalhe() {
  if (!fw::nFindClass(kClasseEditorXML)) return;
  LinhaAtual(nClientDataSet());
  fw::TnDMClientDataSet& editor =
      CriarDetalhe({.classe = kClasseEditorXML, .camposMestre = kChaveTransacao, .camposDetalhe = kChaveTransacao});
  fw::InstanciasDM(Contexto()).Apresentar(editor, true);
}

}  // namespace ostrel

#include "nRuvDPeSocialTransacaoAcoes_U.h"

#include <string>

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "nRuvControleeSocialTransacao_U.h"
#include "nRuvDMTransacaoLista_U.h"
#include "nTrabalhadoresTransacao_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nEnumeracoesTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace report;

namespace {

constexpr fw::TnFatosClasse kFatosTransacaoAcoes{.categoria = ostrel::menu::kTransacoesESocial,
                                                 .caption = "Ações sobre Transações",
                                                 .ordem = 10};

constexpr const char* kParamEmpresaAcoes = "pCodigoEmpresa";

constexpr const char* kSqlTransacoesAcoes =
    "SELECT 0 AS SELECIONADO, T.CODIGOEMPRESA, T.CODIGOESOCIALTRANSACAO, T.CODIGOESOCIALTRANSACAOLOTE, T.DATA, "
    "T.OPERACAO, T.EVENTO, T.STATUS, T.STATUS AS SITUACAOEVENTO, T.DATAENVIO, T.EVENTOLOTE, T.RECIBO, "
    "T.VERSAOLEIAUTEESOCIAL FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = :EMPRESA AND T.ESCRITURACAO = "
    ":ESCRITURACAO ORDER BY T.CODIGOESOCIALTRANSACAO";

struct TnCampoGrade {
  const char* nome;
  fw::TnDefTipo tipo;
  const char* legenda;
  bool visivel;
};

const TnCampoGrade kCamposGrade[] = {
    {"SELECIONADO", {fw::TnTipoCampo::Integer}, "Selecionar", true},
    {"CODIGOEMPRESA", {fw::TnTipoCampo::SmallInt}, "Empresa", false},
    {"CODIGOESOCIALTRANSACAO", {fw::TnTipoCampo::LargeInt}, "Transação", true},
    {"CODIGOESOCIALTRANSACAOLOTE", {fw::TnTipoCampo::LargeInt}, "Lote Transação", true},
    {"DATA", {fw::TnTipoCampo::Date}, "Data Geração", true},
    // The stored codes the actions read; the person reads their names.
    {"OPERACAO", {fw::TnTipoCampo::SmallInt}, "Código Operação", false},
    {"NOMEOPERACAO", {fw::TnTipoCampo::String, 30}, "Operação", true},
    {"EVENTO", {fw::TnTipoCampo::String, 30}, "Evento", true},
    {"STATUS", {fw::TnTipoCampo::SmallInt}, "Código Situação", false},
    {"NOMESTATUS", {fw::TnTipoCampo::String, 40}, "Situação do Evento", true},
    {"SITUACAOEVENTO", {fw::TnTipoCampo::SmallInt}, "Situação", false},
    {"DATAENVIO", {fw::TnTipoCampo::TimeStamp}, "Data Envio", true},
    {"EVENTOLOTE", {fw::TnTipoCampo::String, 6}, "Evento Lote", true},
    {"RECIBO", {fw::TnTipoCampo::String, 36}, "Recibo", true},
    {"VERSAOLEIAUTEESOCIAL", {fw::TnTipoCampo::SmallInt}, "Versão do Leiaute", false},
    // Filled as the rows are read: the event's title and the worker it reports.
    {"DESCRICAOEVENTO", {fw::TnTipoCampo::String, 120}, "Descrição do Evento", true},
    {"NOMETRABALHADOR", {fw::TnTipoCampo::String, 70}, "Trabalhador", true},
    {"CPFTRABALHADOR", {fw::TnTipoCampo::String, 14}, "CPF", true},
};

// The name of a transaction's stored code (an operation, a status); the
// code itself when the list has no such value.
template <class TEnum>
std::string NomeDoCodigo(const fw::TnField& campo) {
  if (campo.EhNulo()) return {};
  const auto membro = TEnum::ValueToEnum(campo.ComoInteger());
  return membro == TEnum::kInvalido ? campo.ComoString() : TEnum::GetName(membro);
}

// A lot's code reads as what it is; an event's, as the layout titles it.
std::string DescricaoDoEvento(std::string_view codigo) {
  if (codigo == bookkeeping::kEventoLoteESocial || codigo == bookkeeping::kEventoLoteReinf) return "Lote de eventos";
  const bookkeeping::TnEventoCatalogo* evento = bookkeeping::PegarEventoCatalogo(codigo);
  return evento ? std::string(evento->descricao) : std::string();
}

}  // namespace

void TnRuvDPeSocialTransacaoAcoes::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  report::TnpqPowerParam& p = Params();
  p.AddItemEntrada(kParamEmpresaAcoes, "Empresa", "CODIGOEMPRESA").SetRequired(true);
  p.AddItem(kParamEscrituracao, "Escrituração", {fw::TnTipoCampo::Integer}, report::TnControleParam::Combo)
      .SetNomesValores("eSocial=1;EFD-Reinf=2;Doméstico=3")
      .SetValorPadrao("1")
      .SetRequired(true);
}

void TnRuvDPeSocialTransacaoAcoes::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  fw::TnClientDataSet& g = AddTab(kGradeTransacoes, "Transações");
  for (const TnCampoGrade& c : kCamposGrade) {
    fw::TnField& f = g.AdicionarCampo(c.nome, c.tipo);
    f.DisplayLabel = c.legenda;
    f.Visible = c.visivel;
  }
  g.CreateDataSet();
}

void TnRuvDPeSocialTransacaoAcoes::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  ConfigurarSelecionador(kGradeTransacoes, "SELECIONADO");
  SomenteLeituraExceto(kGradeTransacoes, {"SELECIONADO"});
  for (const TnCampoGrade& c : kCamposGrade) DefinirVisivel(kGradeTransacoes, c.nome, c.visivel);
}

void TnRuvDPeSocialTransacaoAcoes::DepoisConfigurar() {
  TnDMPowerParamcxGrid::DepoisConfigurar();
  const std::string empresa(fw::ApararEspacos(fw::PegarValorExternalVar("gCodigoEmpresa")));
  if (!empresa.empty()) Param(kParamEmpresaAcoes).SetValorPadrao(empresa);
  using Controle = TnRuvControleeSocialTransacao;
  struct TnFerramentaAcao {
    fw::TnDescricaoFerramenta descricao;
    std::function<void(fw::TnClientDataSet&, int escrituracao)> acao;
  };
  const TnFerramentaAcao ferramentas[] = {
      {{"TransferirParaRejeitadasComIntervencoes", "Transferir para Rejeitadas com Intervenções", "Ctrl+I", 221},
       [](fw::TnClientDataSet& g, int) { Controle::EnviarTransacaoParaRejeitadaComIntervencao(g, false); }},
      {{"Reagendar", "Reagendar", "Ctrl+R", 88}, [](fw::TnClientDataSet& g, int) { Controle::ReagendarTransacao(g, false); }},
      {{"RenviarConsulta", "Reenviar Consulta", "Ctrl+Shift+R", 63},
       [](fw::TnClientDataSet& g, int) { Controle::ReenviarConsulta(g); }},
      {{"ExcluirTransacoesNaoProcessadas", "Excluir Transações Não Processadas"},
       [](fw::TnClientDataSet& g, int) { Controle::ExcluirTransacaoNaoProcessada(g, false); }},
      // eSocial excludes by S-3000, EFD-Reinf by R-9000.
      {{"GerarExclusaoEvento", "Gerar Exclusão do Evento", "Ctrl+T", 9},
       [](fw::TnClientDataSet& g, int escrituracao) {
         if (escrituracao == static_cast<int>(bookkeeping::TnEscrituracao::EFDReinf))
           Controle::ExcluirEvento(g, false);
         else
           Controle::ExcluirTransacoes(g, false);
       }},
      {{"GerarRetificacaoEvento", "Gerar Retificação do Evento", "Ctrl+U", 285},
       [](fw::TnClientDataSet& g, int) { Controle::RetificarTransacoes(g, false); }},
      {{"GerarXML", "Gerar e Validar XML", "F9", 300},
       [](fw::TnClientDataSet& g, int escrituracao) { Controle::GerarXMLTransacao(g, escrituracao); }},
      {{"ExtrairXMLEnvio", "Extrair XML envio", "Ctrl+S", 247},
       [](fw::TnClientDataSet& g, int) { Controle::BuscarXMLEnvioTransacao(g); }},
      {{"ExtrairXMLRetorno", "Extrair XML Retorno", "Ctrl+E", 246},
       [](fw::TnClientDataSet& g, int) { Controle::BuscarXMLRetornoTransacao(g); }},
      {{"CarregarXML", "Carregar XML", "Ctrl+X", 246},
       [](fw::TnClientDataSet& g, int escrituracao) { Controle::ImportarXMLTransacao(g, escrituracao); }},
      {{"GerarOperacaoValidade", "Alterar Operação e Validade", "Ctrl+M", 386},
       [](fw::TnClientDataSet& g, int escrituracao) { Controle::GerarOperacaoValidadeTransacao(g, escrituracao); }},
      {{"ConsultarLotes", "Reconsultar Processamento Lotes"},
       [this](fw::TnClientDataSet& g, int escrituracao) {
         Controle::ConsultarLotes(g, escrituracao, bookkeeping::eSocialRuv().PegarCFGEmpresa(Empresa()));
       }},
      {{"ReprocessarRetornoEnvioLote", "Reprocessar Retorno do Envio do Lote"},
       [this](fw::TnClientDataSet& g, int escrituracao) {
         Controle::ReprocessarRetornoEnvioLote(g, escrituracao, bookkeeping::eSocialRuv().PegarCFGEmpresa(Empresa()));
       }},
  };
  for (const TnFerramentaAcao& f : ferramentas)
    AddFerramenta(f.descricao, [this, acao = f.acao] { Agir([&](fw::TnClientDataSet& g) { acao(g, Escrituracao()); }); });
}

int TnRuvDPeSocialTransacaoAcoes::Empresa() {
  const report::TnpqParamItem& p = Param(kParamEmpresaAcoes);
  return p.EhNulo() ? 0 : p.AsInteger();
}

int TnRuvDPeSocialTransacaoAcoes::Escrituracao() {
  const report::TnpqParamItem& p = Param(kParamEscrituracao);
  return p.EhNulo() ? static_cast<int>(bookkeeping::TnEscrituracao::eSocial) : p.AsInteger();
}

void TnRuvDPeSocialTransacaoAcoes::Executar() {
  TnDMPowerParamcxGrid::Executar();
  CarregarTransacoes();
}

void TnRuvDPeSocialTransacaoAcoes::CarregarTransacoes() {
  fw::TnClientDataSet& g = Transacoes();
  auto linhas = fw::TnContextoHost::Atual().Conexao().Abrir(
      kSqlTransacoesAcoes, {{"EMPRESA", Empresa()}, {"ESCRITURACAO", Escrituracao()}});
  g.EsvaziarLinhas();
  g.CarregarLinhasDe(*linhas);
  NomearLinhas(g);
  g.MergeChangeLog();
  g.First();
}

// Each row's operation, status and event by name, and the worker it
// reports where it has one.
void TnRuvDPeSocialTransacaoAcoes::NomearLinhas(fw::TnClientDataSet& g) {
  std::vector<std::string> eventos;
  for (g.First(); !g.Eof(); g.Next()) eventos.emplace_back(fw::ApararEspacos(g.FieldByName("EVENTO").ComoString()));
  const auto trabalhadores =
      TrabalhadoresDasTransacoes(fw::TnContextoHost::Atual().Conexao(), Empresa(), eventos);
  for (g.First(); !g.Eof(); g.Next()) {
    g.Edit();
    g.FieldByName("NOMEOPERACAO").DefinirValor(fw::TnValor(NomeDoCodigo<bookkeeping::TnOperacaoTransacaoEnum>(g.FieldByName("OPERACAO"))));
    g.FieldByName("NOMESTATUS").DefinirValor(fw::TnValor(NomeDoCodigo<bookkeeping::TnStatusTransacaoEnum>(g.FieldByName("STATUS"))));
    g.FieldByName("DESCRICAOEVENTO").DefinirValor(fw::TnValor(DescricaoDoEvento(fw::ApararEspacos(g.FieldByName("EVENTO").ComoString()))));
    if (auto t = trabalhadores.find(g.FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64()); t != trabalhadores.end()) {
      g.FieldByName("NOMETRABALHADOR").DefinirValor(fw::TnValor(t->second.nome));
      g.FieldByName("CPFTRABALHADOR").DefinirValor(fw::TnValor(fw::FormatarInscrFederal(1, t->second.cpf)));
    }
    g.Post();
  }
}

void TnRuvDPeSocialTransacaoAcoes::Agir(const std::function<void(fw::TnClientDataSet&)>& acao) {
  struct TnReler {
    TnRuvDPeSocialTransacaoAcoes& self;
    ~TnReler() {
      try {
        self.CarregarTransacoes();
      } catch (...) {
      }
    }
  } reler{*this};
  acao(Transacoes());
}

}  // namespace ostrel

namespace nRuvDPeSocialTransacaoAcoes_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDPeSocialTransacaoAcoes>(ostrel::kFatosTransacaoAcoes));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPeSocialTransacaoAcoes_U

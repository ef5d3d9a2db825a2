#include "nRuvDMeSocialTransacaoProcessada_U.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/bookkeeping/nControleEventoS3000_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nExcluirEventoEFDReinf_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using A = TnAcaoTransacao;

namespace {

const std::vector<const char*> kColunasProcessada = {"DATAENVIO",     "OPERACAO",
                                                     "EVENTO",        "TIPOENVIO",
                                                     "IDEVENTO",      "ORIGEMTRANSACAO",
                                                     "DATAHORALCTO",  "RECIBO",
                                                     "CODIGOUSUARIO", "CODIGORESPOSTAESOCIAL",
                                                     "STATUS",        "VERSAOLEIAUTEESOCIAL",
                                                     "ORIGEMDADO",    "DATARETORNO"};
const std::vector<const char*> kColunasErroServidor = {"DATAENVIO",       "OPERACAO",
                                                       "EVENTO",          "PROTOCOLO",
                                                       "TIPOENVIO",       "IDEVENTO",
                                                       "ORIGEMTRANSACAO", "DATAHORALCTO",
                                                       "CODIGOUSUARIO",   "CODIGORESPOSTAESOCIAL",
                                                       "STATUS",          "VERSAOLEIAUTEESOCIAL",
                                                       "DATARETORNO"};
const std::vector<const char*> kColunasExcluidaNaoProc = {"DATAENVIO",
                                                          "OPERACAO",
                                                          "EVENTO",
                                                          "TIPOENVIO",
                                                          "IDEVENTO",
                                                          "ORIGEMTRANSACAO",
                                                          "DATAHORALCTO",
                                                          "CODIGOUSUARIO",
                                                          "CODIGORESPOSTAESOCIAL",
                                                          "STATUS",
                                                          "VERSAOLEIAUTEESOCIAL",
                                                          "ORIGEMDADO"};
const std::vector<TnAcaoFormularioLista> kFormularioProcessada = {
    {A::GerarRetificacaoEvento}, {A::GerarExclusaoEvento}, {A::ExtrairXMLRetorno}, {A::ExtrairXMLEnvio}};

}  // namespace

const TnPerfilLista& PerfilProcessada() {
  static const TnPerfilLista p{.condicao = "(STATUS = 8) and (Operacao <> 6)",
                               .colunas = kColunasProcessada,
                               .barra = {{A::GerarExclusaoEvento, "Ctrl+R"},
                                         {A::GerarRetificacaoEvento, "Ctrl+U"},
                                         {A::ExtrairXMLRetorno, "Ctrl+E"},
                                         {A::ExtrairXMLEnvio, "Ctrl+S"}},
                               .formulario = kFormularioProcessada};
  return p;
}

const TnPerfilLista& PerfilProcessadaDomestico() {
  static const TnPerfilLista p{.condicao = "(STATUS = 8) and (Operacao <> 6)",
                               .colunas = kColunasProcessada,
                               .formulario = kFormularioProcessada};
  return p;
}

const TnPerfilLista& PerfilProcessadaComAdvertencia() {
  static const TnPerfilLista p{.condicao = "(STATUS = 15) and (Operacao <> 6)",
                               .colunas = kColunasProcessada,
                               .barra = {{A::GerarExclusaoEvento, "Ctrl+T"},
                                         {A::GerarRetificacaoEvento, "Ctrl+U"},
                                         {A::ExtrairXMLRetorno, "Ctrl+R"},
                                         {A::ExtrairXMLEnvio, "Ctrl+S"}},
                               .mesmaTelaNaNuvem = true};
  return p;
}

const TnPerfilLista& PerfilErroDesconhecidoServidor() {
  static const TnPerfilLista p{
      .condicao = "(status = 14)",
      .colunas = kColunasErroServidor,
      .barra = {{A::ExtrairXMLRetorno, "Ctrl+E"}, {A::ExtrairXMLEnvio, "Ctrl+S"}, {A::Reagendar, "Ctrl+R"}},
      .mesmaTelaNaNuvem = true};
  return p;
}

const TnPerfilLista& PerfilExcluidaNaoProcessada() {
  static const TnPerfilLista p{.condicao = "(status = 13)",
                               .colunas = kColunasExcluidaNaoProc,
                               .barra = {{A::Reagendar, "Ctrl+R"}},
                               .formulario = {{A::Reagendar}}};
  return p;
}

void TnRuvDMEFDReinfTransacaoProcessada::GerarExclusaoEvento() {
  fw::TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || ds.IsEmpty()) return;
  const std::string evento(fw::ApararEspacos(ds.FieldByName("EVENTO").ComoString()));
  if (fw::nMessageDlg("Confirma a exclusão do evento " + evento + " selecionado da base?",
                      fw::TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
    return;
  // Lives for this call alone, whatever the exclusion raises.
  bookkeeping::TnHalmEFDReinfExcluirEvento exclusao(bookkeeping::eSocialRuv());
  exclusao.Executar(ds.FieldByName("CODIGOEMPRESA").ComoInteger(), ds.FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64(),
                    evento);
  if (ds.Fonte()) ds.Refresh();
}

namespace {

// The events of the ticked rows, in the list's order, without repeats.
struct TnMarcadas {
  int quantidade = 0;
  std::string eventos;
};
TnMarcadas Marcadas(const fw::TnClientDataSet& ds) {
  TnMarcadas m;
  const int selecionado = ds.FieldByName(kCampoSelecionado).Indice();
  const int evento = ds.FieldByName("EVENTO").Indice();
  std::vector<std::string> vistos;
  for (int i = 0; i < ds.RecordCount(); ++i) {
    if (ds.Valor(i, selecionado).EhNulo() || ds.Valor(i, selecionado).ComoInteger() != 1) continue;
    ++m.quantidade;
    std::string e(fw::ApararEspacos(ds.Valor(i, evento).ComoString()));
    if (std::find(vistos.begin(), vistos.end(), e) != vistos.end()) continue;
    m.eventos += (vistos.empty() ? "" : ", ") + e;
    vistos.push_back(std::move(e));
  }
  return m;
}

}  // namespace

// Asked about what is excluded: the ticked rows when there are any (the
// S-3000 preparation takes them), else the current row.
void TnRuvDMeSocialTransacaoProcessadaComAdvert::GerarExclusaoEvento() {
  fw::TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || ds.IsEmpty()) return;
  const TnMarcadas marcadas = Marcadas(ds);
  const std::string pergunta = marcadas.quantidade == 0
                                   ? "Confirma a exclusão do evento " +
                                         std::string(fw::ApararEspacos(ds.FieldByName("EVENTO").ComoString())) +
                                         " da base do eSocial?"
                                   : "Confirma a exclusão do(s) " + std::to_string(marcadas.quantidade) +
                                         " evento(s) marcado(s) (" + marcadas.eventos + ") da base do eSocial?";
  if (fw::nMessageDlg(pergunta, fw::TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) return;
  bookkeeping::TnRuveSocialControleEventoS3000 s3000(bookkeeping::eSocialRuv());
  s3000.PrepararEventoS3000Manualmente(ds);
  if (ds.Fonte()) ds.Refresh();
}

void TnRuvDMeSocialTransacaoErroDesconhecidoServidor::Reagendar() {
  const fw::TnClientDataSet& ds = nClientDataSet();
  if (ds.Active() && !ds.IsEmpty() && !ds.FieldByName("OPERACAO").EhNulo() &&
      ds.FieldByName("OPERACAO").ComoInteger() == 6)
    return;
  TnRuvDMTransacaoLista::Reagendar();
}

namespace {

using D = fw::TnDireitoClasse;

// Checked against the processed EFD-Reinf list's right.
constexpr fw::TnFatosClasse FatosReinfDireitoProcessadas(std::string_view caption, int ordem) {
  fw::TnFatosClasse f = FatosLista(caption, true);
  f.ordem = ordem;
  f.direito = D::Proprio;
  f.direitoDe = "TnRuvDMEFDReinfProcessadasCloud";
  return f;
}
constexpr fw::TnFatosClasse FatosNaOrdem(fw::TnFatosClasse f, int ordem, bool menu = false) {
  f.ordem = ordem;
  f.criarMenu = menu;
  if (menu) f.direito = D::Proprio;
  return f;
}

constexpr fw::TnFatosClasse kFatosProcessada = FatosLista("Transações Processadas - eSocial");
constexpr fw::TnFatosClasse kFatosReinfProcessada = FatosReinfDireitoProcessadas("Transações Processadas - Reinf", 131);
constexpr fw::TnFatosClasse kFatosDomesticoProcessada = FatosLista("Transações Processadas - Domestico/Mei");
constexpr fw::TnFatosClasse kFatosProcessadaComAdvert =
    FatosNaOrdem(FatosLista("Transações Processadas com advert"), 132);
constexpr fw::TnFatosClasse kFatosErroServidor =
    FatosNaOrdem(FatosLista("Transações Erro Desconhecido Servidor"), 132, true);
constexpr fw::TnFatosClasse kFatosReinfErroServidor =
    FatosNaOrdem(FatosLista("Lotes em Erro Desconhecido Servidor", true), 132, true);
constexpr fw::TnFatosClasse kFatosExcluidaNaoProc =
    FatosNaOrdem(FatosLista("Excluídas não Processadas - eSocial"), 150);
constexpr fw::TnFatosClasse kFatosReinfExcluidaNaoProc =
    FatosReinfDireitoProcessadas("Excluídas não Processadas - Reinf", 150);
constexpr fw::TnFatosClasse kFatosDomesticoExcluidaNaoProc =
    FatosNaOrdem(FatosLista("Excluídas não Processadas - Doméstico/Mei"), 150);

}  // namespace

}  // namespace ostrel

namespace nRuvDMeSocialTransacaoProcessada_U {
namespace {
using namespace ostrel;
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<TnRuvDMeSocialTransacaoProcessada>(kFatosProcessada),
    fw::Classe<TnRuvDMEFDReinfTransacaoProcessada>(kFatosReinfProcessada),
    fw::Classe<TnRuvDMDomesticoMeiTransacaoProcessada>(kFatosDomesticoProcessada),
    fw::Classe<TnRuvDMeSocialTransacaoProcessadaComAdvert>(kFatosProcessadaComAdvert),
    fw::Classe<TnRuvDMeSocialTransacaoErroDesconhecidoServidor>(kFatosErroServidor),
    fw::Classe<TnRuvDMEFDReinfTransacaoErroDesconhecidoServidor>(kFatosReinfErroServidor),
    fw::Classe<TnRuvDMeSocialTransacaoExcluidaNaoProc>(kFatosExcluidaNaoProc),
    fw::Classe<TnRuvDMEFDReinfTransacaoExcluidaNaoProc>(kFatosReinfExcluidaNaoProc),
    fw::Classe<TnRuvDMDomesticoMeiTransacaoExcluidaNaoProc>(kFatosDomesticoExcluidaNaoProc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialTransacaoProcessada_U

#include "nRuvDMeSocialTransacaoStatus_U.h"

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace ostrel {

using A = TnAcaoTransacao;

bool FolhaOuFiscal(const fw::TnModulos& rodando) {
  return fw::ModulosAtendem({fw::kModuloFolha, fw::kModuloFiscal}, rodando);
}

namespace {

// Columns after the four that lead every list.
const std::vector<const char*> kColunasSobDemanda = {
    "OPERACAO", "EVENTO",       "ORIGEMTRANSACAO",      "DATAHORAINICIALENVIO", "CODIGOESOCIALTRANSACAOSUB",
    "STATUS",   "VALIDARTRANS", "VERSAOLEIAUTEESOCIAL", "ORIGEMDADO"};
const std::vector<const char*> kColunasSubstituida = {
    "OPERACAO", "EVENTO", "ORIGEMTRANSACAO", "DATAHORALCTO", "CODIGOUSUARIO", "CODIGOESOCIALTRANSACAOSUB",
    "STATUS", "VERSAOLEIAUTEESOCIAL", "ORIGEMDADO"};
const std::vector<const char*> kColunasEnviada = {
    "DATAENVIO", "OPERACAO", "EVENTO", "IDEVENTO", "TIPOENVIO", "ORIGEMTRANSACAO", "DATAHORALCTO", "CODIGOUSUARIO",
    "CODIGORESPOSTAESOCIAL", "STATUS", "VERSAOLEIAUTEESOCIAL", "ORIGEMDADO", "DATARETORNO"};
const std::vector<const char*> kColunasValidada = {
    "DATAENVIO", "OPERACAO", "EVENTO", "PROTOCOLO", "IDEVENTO", "TIPOENVIO", "ORIGEMTRANSACAO", "DATAHORALCTO",
    "CODIGOUSUARIO", "CODIGORESPOSTAESOCIAL", "STATUS", "VERSAOLEIAUTEESOCIAL", "ORIGEMDADO", "DATARETORNO"};
const std::vector<const char*> kColunasRejeitada = {
    "DATAENVIO", "OPERACAO", "EVENTO", "TIPOENVIO", "IDEVENTO", "ORIGEMTRANSACAO", "DATAHORALCTO", "CODIGOUSUARIO",
    "CODIGORESPOSTAESOCIAL", "STATUS", "EVENTOLOTE", "VALIDARTRANS", "VERSAOLEIAUTEESOCIAL", "ORIGEMDADO",
    "DATARETORNO"};
const std::vector<const char*> kColunasDuplicidade = {
    "DATAENVIO", "OPERACAO", "EVENTO", "TIPOENVIO", "IDEVENTO", "ORIGEMTRANSACAO", "DATAHORALCTO", "CODIGOUSUARIO",
    "CODIGORESPOSTAESOCIAL", "STATUS", "VALIDARTRANS", "VERSAOLEIAUTEESOCIAL", "ORIGEMDADO", "DATARETORNO"};
const std::vector<const char*> kColunasIntervencao = {
    "DATAENVIO", "OPERACAO", "EVENTO", "TIPOENVIO", "IDEVENTO", "ORIGEMTRANSACAO", "DATAHORALCTO", "CODIGOUSUARIO",
    "CODIGORESPOSTAESOCIAL", "STATUS", "VERSAOLEIAUTEESOCIAL", "ORIGEMDADO", "DATARETORNO"};
const std::vector<const char*> kColunasExcluida = {
    "DATAENVIO", "OPERACAO", "EVENTO", "TIPOENVIO", "IDEVENTO", "ORIGEMTRANSACAO", "DATAHORALCTO", "CODIGOUSUARIO",
    "RECIBO", "CODIGORESPOSTAESOCIAL", "STATUS", "VERSAOLEIAUTEESOCIAL", "ORIGEMDADO", "DATARETORNO"};

// The rejected lists (3/18 and duplicates) offer the same.
const std::vector<TnBotaoLista> kBarraRejeitada = {{A::GerarXML, "F9"},
                                                   {A::ExtrairXMLEnvio, "Ctrl+S"},
                                                   {A::ExtrairXMLRetorno, "Ctrl+E"},
                                                   {A::Reagendar, "Ctrl+R"},
                                                   {A::TransferirRejeitadaIntervencao, "Ctrl+I"}};
const std::vector<TnAcaoFormularioLista> kFormularioRejeitada = {
    {A::TransferirRejeitadaIntervencao}, {A::GerarXML}, {A::ExtrairXMLRetorno},
    {A::ExtrairXMLEnvio},                {A::Reagendar}, {A::IncluirRecibo, true}};

}  // namespace

const TnPerfilLista& PerfilSobDemanda() {
  static const TnPerfilLista p{
      .condicao = "STATUS = 1",
      .colunas = kColunasSobDemanda,
      .barra = {{A::GerarXML, "F9"}, {A::Reagendar, "Ctrl+R"}, {A::GerarOperacaoValidade, "Ctrl+M"}},
      .formulario = {{A::GerarOperacaoValidade}, {A::GerarXML}, {A::Reagendar}, {A::IncluirRecibo, true}}};
  return p;
}

const TnPerfilLista& PerfilReagendada() {
  static const TnPerfilLista p{.condicao = "STATUS = 2",
                               .colunas = kColunasValidada,
                               .barra = {{A::GerarXML, "F9"}},
                               .formulario = {{A::GerarXML}}};
  return p;
}

const TnPerfilLista& PerfilRejeitada() {
  static const TnPerfilLista p{
      .condicao = "status in(3, 18)",
      .colunas = kColunasRejeitada,
      .ocultas = {"CODIGOUSUARIO", "EVENTOLOTE"},
      .barra = kBarraRejeitada,
      .formulario = kFormularioRejeitada,
      .detalheCloud = "TnRuvDMEFDReinfTransacaoRetorno"};
  return p;
}

const TnPerfilLista& PerfilRejeitadaDomestico() {
  static const TnPerfilLista p{.condicao = "status in(3, 18)",
                               .colunas = kColunasRejeitada,
                               .ocultas = {"CODIGOUSUARIO", "EVENTOLOTE"},
                               .barra = {{A::Reagendar, "Ctrl+R"}},
                               .formulario = {{A::Reagendar}}};
  return p;
}

const TnPerfilLista& PerfilValidada() {
  static const TnPerfilLista p{.condicao = "STATUS = 4",
                               .colunas = kColunasValidada,
                               .barra = {{A::ExtrairXMLEnvio, "Ctrl+S"}, {A::ExtrairXMLRetorno, "Ctrl+R"}},
                               .formulario = {{A::ExtrairXMLRetorno}, {A::ExtrairXMLEnvio}},
                               .detalheCloud = "TnRuvDMeSocialTransacaoRetornoValidadas"};
  return p;
}

const TnPerfilLista& PerfilSubstituida() {
  static const TnPerfilLista p{.condicao = "STATUS = 5",
                               .colunas = kColunasSubstituida,
                               .barra = {{A::GerarXML, "F9"}},
                               .formulario = {{A::GerarXML}}};
  return p;
}

const TnPerfilLista& PerfilPendente() {
  static const TnPerfilLista p{
      .condicao = "STATUS = 6",
      .colunas = kColunasSobDemanda,
      .barra = {{A::GerarXML, "F9"},
                {A::ExtrairXMLEnvio, "Ctrl+S"},
                {A::Reagendar, "Ctrl+R"},
                {A::TransferirRejeitadaIntervencao, "Ctrl+I"}},
      .formulario = {{A::TransferirRejeitadaIntervencao},
                     {A::GerarXML},
                     {A::ExtrairXMLEnvio},
                     {A::Reagendar},
                     {A::IncluirRecibo, true}},
      .detalheCloud = "TnRuvDMEFDReinfTransacaoRetornoPendente"};
  return p;
}

const TnPerfilLista& PerfilEnviada() {
  static const TnPerfilLista p{.condicao = "STATUS = 7",
                               .colunas = kColunasEnviada,
                               .barra = {{A::ExtrairXMLEnvio, "Ctrl+S"}, {A::ExtrairXMLRetorno, "Ctrl+R"}},
                               .formulario = {{A::ExtrairXMLRetorno}, {A::ExtrairXMLEnvio}, {A::GerarXML}},
                               .detalheCloud = "TnRuvDMeSocialTransacaoRetornoEnviadas"};
  return p;
}

const TnPerfilLista& PerfilExcluida() {
  static const TnPerfilLista p{.condicao = "STATUS = 9",
                               .colunas = kColunasExcluida,
                               .barra = {{A::ExtrairXMLEnvio, "Ctrl+S"}, {A::ExtrairXMLRetorno, "Ctrl+E"}},
                               .formulario = {{A::ExtrairXMLRetorno}, {A::ExtrairXMLEnvio}}};
  return p;
}

const TnPerfilLista& PerfilRejeitadaDuplicidade() {
  static const TnPerfilLista p{
      .condicao = "STATUS = 10",
      .colunas = kColunasDuplicidade,
      .barra = kBarraRejeitada,
      .formulario = kFormularioRejeitada,
      .detalheCloud = "TnRuvDMeSocialTransacaoRetornoRejeitadasDuplicidade"};
  return p;
}

const TnPerfilLista& PerfilRejeitadaIntervencao() {
  static const TnPerfilLista p{
      .condicao = "STATUS = 11",
      .colunas = kColunasIntervencao,
      .barra = {{A::GerarXML, "F9"},
                {A::ExtrairXMLEnvio, "Ctrl+S"},
                {A::ExtrairXMLRetorno, "Ctrl+E"},
                {A::Reagendar, "Ctrl+R"}},
      .formulario = {{A::GerarXML}, {A::ExtrairXMLRetorno}, {A::ExtrairXMLEnvio}, {A::Reagendar}},
      .detalheCloud = "TnRuvDMeSocialTransacaoRetornoRejeitadasIntervencao"};
  return p;
}

void TnRuvDMEFDReinfTransacaoRej::DepoisConfigurar() {
  TnListaReinf<TnRuvDMeSocialTransacaoRej>::DepoisConfigurar();
  if (!fw::EhCloud()) CriarBotao(A::ReenviarConsulta, "Ctrl+Shift+R");
}

void TnRuvDMEFDReinfTransacaoEnv::ConfigurarCampo(fw::TnField* campo) {
  constexpr const char* kResposta = "CODIGORESPOSTAESOCIAL";
  if (TemDefinicao(kResposta) && (!campo || campo->Nome() == kResposta))
    fw::AplicarEntrada(GetDefinicao(kResposta), fw::TnDicionario::Instancia()->Entrada("CODIGORESPOSTAEFDREINF"));
  TnListaReinf<TnRuvDMeSocialTransacaoEnv>::ConfigurarCampo(campo);
}

namespace {

using D = fw::TnDireitoClasse;

constexpr fw::TnFatosClasse kFatosSobDem = FatosLista("Transações Agendadas - Sob Demanda - eSocial");
constexpr fw::TnFatosClasse kFatosReagendada = FatosLista("Transações Reagendadas - eSocial");
constexpr fw::TnFatosClasse kFatosRej = FatosLista("Transações Rejeitadas - eSocial");
constexpr fw::TnFatosClasse kFatosVal = FatosLista("Transações Válidas - eSocial");
constexpr fw::TnFatosClasse kFatosSubst = FatosLista("Transações Agendadas - Substituidas - eSocial");
constexpr fw::TnFatosClasse kFatosPendente = FatosLista("Transações Agendadas - Pendentes - eSocial");
constexpr fw::TnFatosClasse kFatosEnv = FatosLista("Transações Enviadas - eSocial", false, D::NaoControlado);
constexpr fw::TnFatosClasse kFatosExcluida = FatosLista("Transações Excluidas - eSocial");
constexpr fw::TnFatosClasse kFatosRejDupl = FatosLista("Transações Rejeitadas por Duplicidade - eSocial");
constexpr fw::TnFatosClasse kFatosRejIntervencao =
    FatosLista("Transações Rejeitadas com Intervenção - eSocial", false, D::NaoControlado);

constexpr fw::TnFatosClasse kFatosReinfSobDem = FatosLista("Transações Agendadas - Sob Demanda - Reinf", true);
constexpr fw::TnFatosClasse kFatosReinfReagendada = FatosLista("Transações Reagendadas - Reinf", true);
constexpr fw::TnFatosClasse kFatosReinfRej = FatosLista("Transações Rejeitadas - Reinf", true);
constexpr fw::TnFatosClasse kFatosReinfVal = FatosLista("Transações Válidas - Reinf", true);
constexpr fw::TnFatosClasse kFatosReinfSubst = FatosLista("Transações Agendadas - Substituidas - Reinf", true);
constexpr fw::TnFatosClasse kFatosReinfPendente = FatosLista("Transações Agendadas - Pendentes - Reinf", true);
constexpr fw::TnFatosClasse kFatosReinfEnv = FatosLista("Transações Enviadas - Reinf", true);
// Checked against the processed EFD-Reinf list's right.
constexpr fw::TnFatosClasse kFatosReinfExcluida = [] {
  fw::TnFatosClasse f = FatosLista("Transações Excluidas - Reinf", true);
  f.direito = D::Proprio;
  f.direitoDe = "TnRuvDMEFDReinfProcessadasCloud";
  return f;
}();
constexpr fw::TnFatosClasse kFatosReinfRejDupl = FatosLista("Transações Rejeitadas por Duplicidade - Reinf", true);
constexpr fw::TnFatosClasse kFatosReinfRejIntervencao =
    FatosLista("Transações Rejeitadas com Intervenção - Reinf", true);

constexpr fw::TnFatosClasse kFatosDomesticoRej =
    FatosLista("Transações Rejeitadas - Domestico/Mei", false, D::NaoControlado);

}  // namespace

}  // namespace ostrel

namespace nRuvDMeSocialTransacaoStatus_U {
namespace {
using namespace ostrel;
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<TnRuvDMeSocialTransacaoSobDem>(kFatosSobDem),
    fw::Classe<TnRuvDMEFDReinfTransacaoSobDem>(kFatosReinfSobDem),
    fw::Classe<TnRuvDMeSocialTransacaoReagendada>(kFatosReagendada),
    fw::Classe<TnRuvDMEFDReinfTransacaoReagendada>(kFatosReinfReagendada),
    fw::Classe<TnRuvDMeSocialTransacaoRej>(kFatosRej), fw::Classe<TnRuvDMEFDReinfTransacaoRej>(kFatosReinfRej),
    fw::Classe<TnRuvDMDomesticoMeiTransacaoRej>(kFatosDomesticoRej),
    fw::Classe<TnRuvDMeSocialTransacaoVal>(kFatosVal), fw::Classe<TnRuvDMEFDReinfTransacaoVal>(kFatosReinfVal),
    fw::Classe<TnRuvDMeSocialTransacaoSubst>(kFatosSubst),
    fw::Classe<TnRuvDMEFDReinfTransacaoSubst>(kFatosReinfSubst),
    fw::Classe<TnRuvDMeSocialTransacaoPendente>(kFatosPendente),
    fw::Classe<TnRuvDMEFDReinfTransacaoPendente>(kFatosReinfPendente),
    fw::Classe<TnRuvDMeSocialTransacaoEnv>(kFatosEnv), fw::Classe<TnRuvDMEFDReinfTransacaoEnv>(kFatosReinfEnv),
    fw::Classe<TnRuvDMeSocialTransacaoExcluida>(kFatosExcluida),
    fw::Classe<TnRuvDMEFDReinfTransacaoExcluida>(kFatosReinfExcluida),
    fw::Classe<TnRuvDMeSocialTransacaoRejDupl>(kFatosRejDupl),
    fw::Classe<TnRuvDMEFDReinfTransacaoRejDupl>(kFatosReinfRejDupl),
    fw::Classe<TnRuvDMeSocialTransacaoRejIntervencao>(kFatosRejIntervencao),
    fw::Classe<TnRuvDMEFDReinfTransacaoRejIntervencao>(kFatosReinfRejIntervencao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialTransacaoStatus_U

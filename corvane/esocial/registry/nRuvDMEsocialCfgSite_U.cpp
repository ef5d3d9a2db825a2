#include "nRuvDMEsocialCfgSite_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvEsocialOcultos_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/modules/nConsultaModal_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr const char* kAreaTrabalho = "TnRuvDPAreaTrabalhoeSocialWidget";
constexpr const char* kClasseConsultaSocio = "TnPellDCSocioFunc";
constexpr const char* kColunasCredencial[] = {"CODIGOACESSO", "SENHA"};

// The credentials are the mask in every statement: what is stored never
// leaves the database through a grid. An access code never typed stays empty.
#define CFGSITE_CREDENCIAIS_MASCARADAS                                                                         \
  "CAST(CASE WHEN T.CODIGOACESSO IS NULL OR T.CODIGOACESSO = '' THEN NULL ELSE '******' END AS VARCHAR(100)) " \
  "AS CODIGOACESSO, CAST('******' AS VARCHAR(250)) AS SENHA"

constexpr TnFatosClasse kFatosCfgSite{
    .categoria = menu::kESocialConfiguracoes,
    .caption = "Código Acesso Doméstico",
    .ordem = 70,
    .imageIndex = 101,
    .tabela = "ESOCIALCFGSITE",
    .sql = "SELECT T.CODIGOEMPRESA, T.CPFEMPREGADOR, T.USACERTIFICADO, T.NOME, " CFGSITE_CREDENCIAIS_MASCARADAS
           ", T.TIPOCERTIFICADO, T.FORMAENVIO FROM ESOCIALCFGSITE T ORDER BY T.CODIGOEMPRESA, T.CPFEMPREGADOR, "
           "T.USACERTIFICADO",
    .verificaSelecao = "CodigoEmpresa"};
constexpr TnFatosClasse kFatosConsultaCfgSite =
    ConsultaDe(kFatosCfgSite, {.categoria = menu::kConsultaESocialConfiguracoesDetalhe,
                               .caption = "Consulta Código Acesso Doméstico",
                               .ordem = 35,
                               .direito = TnDireitoClasse::NaoControlado,
                               .imageIndex = 101});
#undef CFGSITE_CREDENCIAIS_MASCARADAS

std::string TextoDe(const TnValor& v) { return v.EhNulo() ? std::string() : v.ComoString(); }

TnValor CredencialGuardada(const TnChaveCfgSite& chave, std::string_view coluna, const std::string& claro) {
  return claro.empty() ? TnValor() : TnValor(CifrarCredencialSite(chave, coluna, claro));
}

TnParametros ParametrosChave(const TnChaveCfgSite& chave) {
  return TnParametros()
      .Adicionar("EMPRESA", TnValor(static_cast<std::int16_t>(chave.empresa)))
      .Adicionar("CPF", chave.cpfEmpregador)
      .Adicionar("USA", chave.usaCertificado);
}

constexpr const char* kCondicaoChave =
    " WHERE CODIGOEMPRESA = :EMPRESA AND CPFEMPREGADOR = :CPF AND USACERTIFICADO = :USA";

// The stored credential of the column, in clear; empty without a row.
std::string ClaroDaColuna(const std::optional<TnAcessoPortalDomestico>& guardado, std::string_view coluna) {
  if (!guardado) return {};
  return coluna == "SENHA" ? guardado->senha : guardado->codigoAcesso;
}

TnChaveCfgSite ChaveDoDelta(const TnDelta& delta) {
  return {PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger(), TextoDe(PegarValorDelta(delta, "CPFEMPREGADOR")),
          TextoDe(PegarValorDelta(delta, "USACERTIFICADO"))};
}

}  // namespace

// ---------------------------------------------------------------- the screen

// The eSocial work area offers it only where the hidden eSocial items show.
void TnRuvDMEsocialCfgSite::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                             const TnModulos& rodando) {
  TnAction* a = AdicionarActionDe<TnRuvDMEsocialCfgSite>(lista, kFatosCfgSite, executar, rodando);
  if (a && HabilitaEsocialOcultos()) a->SetClassAreaTrabalho(kAreaTrabalho);
}

void TnRuvDMEsocialCfgSite::nClientDataSetDefIntButtonClick(TnField& campo) {
  TnDMDaEmpresa::nClientDataSetDefIntButtonClick(campo);
  if (IguaisSemCaixa(campo.Nome(), "CPFEMPREGADOR")) EscolherSocio();
}

void TnRuvDMEsocialCfgSite::DepoisConfigurar() {
  TnDMDaEmpresa::DepoisConfigurar();
  DeclararBotaoCampo("CPFEMPREGADOR");
  ConfigurarCodigoAcesso();
}

void TnRuvDMEsocialCfgSite::ConfigurarCodigoAcesso() {
  const TnClientDataSet& ds = nClientDataSet();
  const bool temLinha = ds.Active() && (!ds.IsEmpty() || ds.EmEdicao());
  const TnField* usa = temLinha ? ds.FindField("USACERTIFICADO") : nullptr;
  const bool certificado = usa && !usa->EhNulo() && usa->ComoString() == "1";
  EdRequiredField("CODIGOACESSO", !certificado);
  EdEnabledField("CODIGOACESSO", !certificado);
}

void TnRuvDMEsocialCfgSite::nClientDataSetAfterScroll() {
  TnDMDaEmpresa::nClientDataSetAfterScroll();
  ConfigurarCodigoAcesso();
}

void TnRuvDMEsocialCfgSite::nClientDataSetNewRecord() {
  TnDMDaEmpresa::nClientDataSetNewRecord();
  ConfigurarCodigoAcesso();
}

void TnRuvDMEsocialCfgSite::nClientDataSetChange(TnField& campo) {
  TnDMDaEmpresa::nClientDataSetChange(campo);
  if (campo.Nome() == "USACERTIFICADO" && nClientDataSet().EmEdicao()) ConfigurarCodigoAcesso();
}

// Nothing happens where the company manager's partner lookup is not installed.
void TnRuvDMEsocialCfgSite::EscolherSocio() {
  const std::optional<TnLinhaConsulta> socio =
      EscolherDaConsulta(kClasseConsultaSocio, "Sócios", [](const TnClientDataSet& s) {
        const TnField& nome = s.FieldByName("NOMESOCIO");
        const TnField& inscricao = s.FieldByName("INSCRFEDERAL");
        return (nome.EhNulo() ? std::string() : nome.ComoString()) + " - " +
               (inscricao.EhNulo() ? std::string() : inscricao.ComoString());
      });
  if (!socio) return;
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) ds.Edit();
  ds.FieldByName("CPFEMPREGADOR").DefinirValor(ValorDaLinha(*socio, "INSCRFEDERAL"));
  ds.FieldByName("NOME").DefinirValor(ValorDaLinha(*socio, "NOMESOCIO"));
  EntrarCampo("CODIGOACESSO");
}

// The provider never writes a credential as the screen holds it: what was
// typed (or what is stored, when the mask was left) is enciphered bound to
// the row's key; on a change the module writes both itself, so the mask is
// neither compared nor stored, and a value an earlier version left in clear
// is enciphered now.
void TnRuvDMEsocialCfgSite::GravarCredenciais(TnDelta& delta, TnUpdateKind kind) {
  const TnChaveCfgSite chave = ChaveDoDelta(delta);
  if (kind == TnUpdateKind::ukInsert) {
    for (const char* coluna : kColunasCredencial) {
      const int i = delta.IndiceCampo(coluna);
      delta.SetNewValue(i, CredencialGuardada(chave, coluna, TextoDe(delta.NewValue(i))));
    }
    return;
  }
  TnDMConexao& conexao = Contexto().Conexao();
  const std::optional<TnAcessoPortalDomestico> guardado = AcessoPortalDomestico(conexao, chave);
  TnParametros p = ParametrosChave(chave);
  for (const char* coluna : kColunasCredencial) {
    const int i = delta.IndiceCampo(coluna);
    const std::string digitado = TextoDe(delta.NewValue(i));
    const bool novo = delta.Alterado(i) && digitado != kMascaraCredencialSite;
    p.Adicionar(coluna, CredencialGuardada(chave, coluna, novo ? digitado : ClaroDaColuna(guardado, coluna)));
    delta.SetNewValue(i, delta.OldValue(i));
  }
  conexao.Executar(
      std::string("UPDATE ESOCIALCFGSITE SET CODIGOACESSO = :CODIGOACESSO, SENHA = :SENHA") + kCondicaoChave, p);
}

void TnRuvDMEsocialCfgSite::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMDaEmpresa::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (!aplicado && kind != TnUpdateKind::ukDelete) GravarCredenciais(delta, kind);
}

// What was just enciphered goes back to the screen as the mask.
void TnRuvDMEsocialCfgSite::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMDaEmpresa::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind != TnUpdateKind::ukInsert) return;
  for (const char* coluna : kColunasCredencial) {
    const int i = delta.IndiceCampo(coluna);
    if (!delta.NewValue(i).EhNulo()) delta.SetNewValue(i, TnValor(std::string(kMascaraCredencialSite)));
  }
}

}  // namespace corvane

namespace nRuvDMEsocialCfgSite_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMEsocialCfgSite>(kFatosCfgSite),
                                   fw::Classe<TnRuvDCEsocialCfgSite>(kFatosConsultaCfgSite));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEsocialCfgSite_U

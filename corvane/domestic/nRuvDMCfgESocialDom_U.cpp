#include "nRuvDMCfgESocialDom_U.h"

#include <cstdint>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nSenhaCifradaDelta_U.h"
#include "platform/bookkeeping/nCofreLocal_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

// The password column is the mask in every statement (empty when there is none).
#define CFGDOM_SENHA_MASCARADA \
  "CAST(CASE WHEN T.SENHAEGOV IS NULL OR T.SENHAEGOV = '' THEN NULL ELSE '######' END AS VARCHAR(200)) AS SENHAEGOV"

constexpr TnFatosClasse kFatosCfgESocialDom{
    .categoria = menu::kAreaESocialDomesticas,
    .caption = " Configuração do eSocial Domésticas",
    .ordem = 0,
    .tabela = "CFGESOCIALDOM",
    .sql = "SELECT T.CODIGOCFGESOCIALDOM, T.CODIGOEMPRESA, T.CPF, " CFGDOM_SENHA_MASCARADA
           ", T.USACERTIFDIGITAL, T.USAPROCURACAO, T.ENVIOAUTOVANTA, T.TIPOENVIOVANTA, T.DIRETORIO "
           "FROM CFGESOCIALDOM T ORDER BY T.CODIGOEMPRESA",
    .areaTrabalho = "TnRuvDPAreaTrabalhoESocialDomestico"};
constexpr TnFatosClasse kFatosConsultaCfgESocialDom = ConsultaDe(
    kFatosCfgESocialDom,
    {.caption = "Configuração do ESocial Domésticas",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOCFGESOCIALDOM, T.CODIGOEMPRESA, T.CPF, " CFGDOM_SENHA_MASCARADA
            ", T.USACERTIFDIGITAL, T.USAPROCURACAO, T.ENVIOAUTOVANTA, T.TIPOENVIOVANTA, T.DIRETORIO "
            "FROM CFGESOCIALDOM T ORDER BY T.CODIGOCFGESOCIALDOM",
     .criarMenu = false});
#undef CFGDOM_SENHA_MASCARADA

std::string TextoCfgDom(const TnField& f) { return f.EhNulo() ? std::string() : f.ComoString(); }

}  // namespace

std::string ContextoSenhaEGov(int empresa) { return "CFGESOCIALDOM.SENHAEGOV:" + std::to_string(empresa); }

std::string SenhaEGovEmpresa(TnDMConexao& conexao, int empresa) {
  auto ds = conexao.AbrirRO("SELECT SENHAEGOV FROM CFGESOCIALDOM WHERE CODIGOEMPRESA = :EMPRESA",
                            {{"EMPRESA", TnValor(static_cast<std::int16_t>(empresa))}});
  if (ds->IsEmpty()) return {};
  return DecifrarSenhaEGov(TextoCfgDom(ds->FieldByName("SENHAEGOV")), empresa);
}

std::string DecifrarSenhaEGov(const std::string& guardada, int empresa) {
  return bookkeeping::TnCofreLocal::DecifrarGuardado(guardada, ContextoSenhaEGov(empresa));
}

void TnRuvDMCfgESocialDom::nClientDataSetNewRecord() {
  TnDMCfgEnvioVanta::nClientDataSetNewRecord();
  nClientDataSet()
      .FieldByName("CODIGOCFGESOCIALDOM")
      .DefinirValor(TnValor(PegarProximoCodigoSomente("CFGESOCIALDOM", "CODIGOCFGESOCIALDOM")));
}

void TnRuvDMCfgESocialDom::ValidarDado() {
  TnDMCfgEnvioVanta::ValidarDado();
  ChecarVanta();
  ManterTipoEnvioGravado();
  ChecarSenhaSemCertificado();
}

void TnRuvDMCfgESocialDom::ChecarSenhaSemCertificado() {
  auto& ds = nClientDataSet();
  if (TextoCfgDom(ds.FieldByName("USACERTIFDIGITAL")) == "0" && TextoCfgDom(ds.FieldByName("SENHAEGOV")).empty())
    throw EnField("USACERTIFDIGITAL", kMsgSenhaEGovObrigatoria);
}

// The provider never writes the password as typed: it is enciphered with the
// company as its context (nSenhaCifradaDelta_U.h).
void TnRuvDMCfgESocialDom::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMCfgEnvioVanta::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (aplicado || kind == TnUpdateKind::ukDelete) return;
  const int empresa = PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger();
  TnDMConexao& conexao = Contexto().Conexao();
  CifrarSenhaDoDelta(
      delta, kind, "SENHAEGOV", kMascaraSenhaEGov, ContextoSenhaEGov(empresa),
      [&] { return SenhaEGovEmpresa(conexao, empresa); },
      [&](const std::string& cifrada) {
        conexao.Executar("UPDATE CFGESOCIALDOM SET SENHAEGOV = :SENHA WHERE CODIGOEMPRESA = :EMPRESA",
                         {{"SENHA", cifrada.empty() ? TnValor() : TnValor(cifrada)},
                          {"EMPRESA", TnValor(static_cast<std::int16_t>(empresa))}});
      });
}

void TnRuvDMCfgESocialDom::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMCfgEnvioVanta::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind != TnUpdateKind::ukInsert) return;
  const int campo = delta.IndiceCampo("SENHAEGOV");
  const TnValor v = delta.NewValue(campo);
  delta.SetNewValue(campo, v.EhNulo() || v.ComoString().empty() ? TnValor() : TnValor(std::string(kMascaraSenhaEGov)));
}

}  // namespace corvane

namespace nRuvDMCfgESocialDom_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCfgESocialDom>(corvane::kFatosCfgESocialDom),
                                   fw::Classe<corvane::TnRuvDCCfgESocialDom>(corvane::kFatosConsultaCfgESocialDom));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCfgESocialDom_U

#include "nAcessoPortalDomestico_U.h"

#include <cstdint>

#include "nCofreLocal_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

std::string ContextoCredencialSite(const TnChaveCfgSite& chave, std::string_view coluna) {
  return "ESOCIALCFGSITE." + std::string(coluna) + ":" + std::to_string(chave.empresa) + ":" + chave.cpfEmpregador +
         ":" + chave.usaCertificado;
}

std::string TextoCfgSite(const TnValor& v) { return v.EhNulo() ? std::string() : v.ComoString(); }

}  // namespace

std::string CifrarCredencialSite(const TnChaveCfgSite& chave, std::string_view coluna, const std::string& claro) {
  return TnCofreLocal::Cifrar(claro, ContextoCredencialSite(chave, coluna));
}

std::optional<TnAcessoPortalDomestico> AcessoPortalDomestico(TnDMConexao& conexao, const TnChaveCfgSite& chave) {
  auto ds = conexao.AbrirRO(
      "SELECT CODIGOACESSO, SENHA FROM ESOCIALCFGSITE"
      " WHERE CODIGOEMPRESA = :EMPRESA AND CPFEMPREGADOR = :CPF AND USACERTIFICADO = :USA",
      TnParametros()
          .Adicionar("EMPRESA", TnValor(static_cast<std::int16_t>(chave.empresa)))
          .Adicionar("CPF", chave.cpfEmpregador)
          .Adicionar("USA", chave.usaCertificado));
  if (ds->IsEmpty()) return std::nullopt;
  TnAcessoPortalDomestico acesso;
  acesso.codigoAcesso = TnCofreLocal::DecifrarGuardado(TextoCfgSite(ds->FieldByName("CODIGOACESSO").Valor()),
                                                       ContextoCredencialSite(chave, "CODIGOACESSO"));
  acesso.senha = TnCofreLocal::DecifrarGuardado(TextoCfgSite(ds->FieldByName("SENHA").Valor()),
                                                ContextoCredencialSite(chave, "SENHA"));
  return acesso;
}

TnRuvCFGSiteDomesticoMei TnRuvESocialCFGSiteDomesticoMei::BuscarConfigSite(TnDMConexao& conexao, int empresa) {
  TnRuvCFGSiteDomesticoMei cfg;
  cfg.codigoEmpresa = empresa;
  auto ds = conexao.AbrirRO(
      "SELECT CPFEMPREGADOR, USACERTIFICADO FROM ESOCIALCFGSITE WHERE CODIGOEMPRESA = :EMPRESA"
      " ORDER BY CPFEMPREGADOR, USACERTIFICADO",
      TnParametros().Adicionar("EMPRESA", TnValor(static_cast<std::int16_t>(empresa))));
  if (ds->IsEmpty()) return cfg;
  const TnChaveCfgSite chave{empresa, TextoCfgSite(ds->FieldByName("CPFEMPREGADOR").Valor()),
                             TextoCfgSite(ds->FieldByName("USACERTIFICADO").Valor())};
  cfg.emUso = true;
  cfg.inscricao = chave.cpfEmpregador;
  cfg.tipoLogin = chave.usaCertificado == "0" ? kLoginCodigoAcesso : kLoginCertificado;
  if (const auto acesso = AcessoPortalDomestico(conexao, chave)) {
    cfg.codigoAcesso = acesso->codigoAcesso;
    cfg.senha = acesso->senha;
  }
  return cfg;
}

}  // namespace bookkeeping

#include "nRuvDPIntegracaoFAP_U.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/webservices/rest/nRuvApi_U.h"
#include "platform/bookkeeping/nCofreLocal_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosIntegracaoFAP{.categoria = menu::kConsultasGerais, .caption = "Integrar FAP"};
constexpr const char* kCaptionPainelIntegracaoFAP = "Integração FapWEB - Fator Acidentário de Prevenção";

struct TnEmpresaFAP {
  int empresa = 0;
  std::string inscricao;
  std::string senha;  // enciphered as stored
};

std::string TextoOuVazioFAP(const TnField& f) { return f.EhNulo() ? std::string() : f.ComoString(); }

}  // namespace

std::string ContextoSenhaFAPEmpresa(int empresa) { return "CFGEMPRESARUV.SENHAFAP:" + std::to_string(empresa); }

void TnRuvDPIntegracaoFAP::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador(kCaptionPainelIntegracaoFAP);
  p.AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::MultiSelecao)
      .SetRequired(true);
  p.AddItem("pAnoBase", "Ano Base", {TnTipoCampo::Integer}).SetRequired(true);
  p.AddItem("pUtilizaSenhaGeral", "Utiliza Senha Geral de Integração", {TnTipoCampo::String, 1}, TnControleParam::Combo)
      .SetNomesValores("Sim=1;Não=0")
      .SetValorPadrao("0")
      .SetRequired(true);
}

void TnRuvDPIntegracaoFAP::Executar() {
  TnDMPowerParam::Executar();
  TnDMConexao& conexao = Contexto().Conexao();
  const bool senhaGeral = ApararEspacos(GetControlValues("pUtilizaSenhaGeral")) == "1";
  std::vector<TnEmpresaFAP> empresas;
  std::string geral;
  try {
    auto ds = conexao.Abrir(
        "SELECT EMP.CODIGOEMPRESA, EST.INSCRFEDERAL, CFG.SENHAFAP FROM EMPRESA EMP JOIN CFGEMPRESARUV CFG ON "
        "CFG.CODIGOEMPRESA = EMP.CODIGOEMPRESA LEFT JOIN ESTAB EST ON EST.CODIGOEMPRESA = EMP.CODIGOEMPRESA AND "
        "EST.CODIGOESTAB = 1 WHERE " +
        FilterInterval("EMP.CODIGOEMPRESA", GetControlValues("pCodigoEmpresa"), false) +
        " ORDER BY EMP.CODIGOEMPRESA");
    for (; !ds->Eof(); ds->Next())
      empresas.push_back({ds->FieldByName("CODIGOEMPRESA").ComoInteger(),
                          TextoOuVazioFAP(ds->FieldByName("INSCRFEDERAL")), TextoOuVazioFAP(ds->FieldByName("SENHAFAP"))});
    if (senhaGeral) {
      auto op = conexao.Abrir("SELECT SENHAGERALFAP FROM OPCAOSISTEMA ORDER BY CODIGOOPCAOSISTEMA", {}, 1);
      if (!op->IsEmpty()) geral = TextoOuVazioFAP(op->FieldByName("SENHAGERALFAP"));
    }
    for (TnEmpresaFAP& e : empresas) {
      std::string senha = senhaGeral ? bookkeeping::TnCofreLocal::DecifrarGuardado(geral, kContextoSenhaGeralFAP)
                                     : bookkeeping::TnCofreLocal::DecifrarGuardado(
                                           e.senha, ContextoSenhaFAPEmpresa(e.empresa));
      ApagarSegredoRest(e.senha);
      if (ApararEspacos(senha).empty())
        throw std::runtime_error(senhaGeral ? kMsgSenhaGeralFAPNaoConfigurada : kMsgSenhaFAPNaoConfigurada);
      IntegrarEmpresa(e.empresa, e.inscricao, std::move(senha));
    }
  } catch (const std::exception& ex) {
    ApagarSegredoRest(geral);
    for (TnEmpresaFAP& e : empresas) ApagarSegredoRest(e.senha);
    throw std::runtime_error(std::string(kMsgFalhaIntegrarFAP) + "\n\r" + ex.what());
  }
  ApagarSegredoRest(geral);
}

// The screen is a sub-process freed whatever happens; the password is
// wiped from its parameter before that.
void TnRuvDPIntegracaoFAP::IntegrarEmpresa(int empresa, const std::string& inscricao, std::string senha) {
  try {
    TnSubProcesso tela(kClasseTelaConsultaFAPWeb, kSufixoTelaConsultaFAPWeb);
    struct TnApagarSenhaTela {
      TnDMPowerParam& tela;
      ~TnApagarSenhaTela() {
        if (tela.Params().TemParam("pSenha")) tela.SetControlValues("pSenha", "");
      }
    } apagar{*tela};
    char ano[8];
    std::snprintf(ano, sizeof ano, "%04d", Param("pAnoBase").AsInteger());
    tela->SetControlValues("pCodigoEmpresa", std::to_string(empresa));
    tela->SetControlValues("pAnoBase", ano);
    tela->SetControlValues("pCnpjRaiz", SomenteDigitos(inscricao).substr(0, 8));
    tela->SetControlValues("pSenha", senha);
    ApagarSegredoRest(senha);
    InstanciasDM(Contexto()).Apresentar(*tela, true);
  } catch (...) {
    ApagarSegredoRest(senha);
    throw;
  }
}

}  // namespace corvane

namespace nRuvDPIntegracaoFAP_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPIntegracaoFAP>(corvane::kFatosIntegracaoFAP));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPIntegracaoFAP_U

#include "nVexDPBases_U.h"

#include <memory>

#include "corvane/webservices/staff/nRuvFiltrosIntegracaoApiVex_U.h"
#include "corvane/webservices/staff/nRuvSQLIntegracaoAPIVex_U.h"
#include "corvane/webservices/staff/nRuvTipoIntegracaoApiVex_U.h"
#include "corvane/webservices/staff/nVexAPIFuncoes_U.h"
#include "platform/framework/modules/nEnumTipo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace corvane {

using namespace fw;
using namespace report;

void TnVexDPExportacaoBase::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::MultiSelecao)
      .SetRequired(true);
  std::string grupos;
  for (const std::string& g : TnVexAPIFuncoes::GruposDeDadosFolhaPagamento()) grupos += (grupos.empty() ? "" : ";") + g + "=" + g;
  p.AddItem("pGrupoDados", "Grupos de Dados", {TnTipoCampo::String, 100}, TnControleParam::CheckList)
      .SetNomesValores(grupos)
      .SetValorPadrao(TnVexAPIFuncoes::GetGruposDeDadosFolhaPagamento())
      .SetRequired(true);
}

void TnVexDPExportacaoBase::Executar() {
  TnDMPowerParamcxGrid::Executar();
  const std::vector<TnFaixa> faixas = LerIntervalo(GetControlValues("pCodigoEmpresa"), kInclusaoInteiro);
  std::vector<int> empresas;
  for (const TnFaixa& f : faixas) {
    const int de = f.de.ComoInteger();
    const int ate = f.ate ? f.ate->ComoInteger() : de;
    for (int e = de; e <= ate; ++e) empresas.push_back(e);
  }
  const std::vector<std::string> grupos = SepararLista(GetControlValues("pGrupoDados"), ';');
  for (int empresa : empresas)
    for (const std::string& g : grupos) {
      const TnCadastrosVex c = TnCadastrosEnum::NameToEnum(ApararEspacos(g));
      if (c == TnCadastrosVex::cAdmissao || c == TnCadastrosVex::cAfastamento) ExportarGrupo(empresa, c);
    }
}

void TnVexDPExportacaoBase::ExportarGrupo(int empresa, TnCadastrosVex cadastro) {
  const bool admissao = cadastro == TnCadastrosVex::cAdmissao;
  const std::string condicao = FiltroIgual("FC.CODIGOEMPRESA", TnValor(empresa), false, TnTipoCampo::Integer,
                                           MotorAtualEnum());
  auto pendentes = ExecutarSQL(TrocarCondicaoVex(
      admissao ? TnRuvSQLIntegracaoAPIVex::GetSQLAdmissao() : TnRuvSQLIntegracaoAPIVex::GetSQLAfastamento(),
      condicao + " AND APS.DATAENVIO IS NULL"));
  auto exclusoes = ExecutarSQL(
      "SELECT * FROM (" +
          (admissao ? TnRuvSQLIntegracaoAPIVex::GetSQLAdmissaoExclusao()
                    : TnRuvSQLIntegracaoAPIVex::GetSQLAfastamentoExclusao()) +
          ") X WHERE X.CODIGOEMPRESA = :E",
      {{"E", empresa}});
  auto tipo = admissao ? TnRuvTipoIntegracaoApiVex::New<TnRuvTipoIntegracaoAdmissaoApiVex>()
                       : TnRuvTipoIntegracaoApiVex::New<TnRuvTipoIntegracaoAfastamentoApiVex>();
  tipo->SetDataSet(pendentes.get()).SetDataSetInativar(exclusoes.get()).SetObserver(this);
  tipo->IncluirRegistro();
  tipo->InativarRegistro();
}

void TnVexDPExportacaoBase::Atualizar(const TNotificacao& notificacao) {
  MsgTree(notificacao.AStatusEnvio == TnStatusEnvio::sSucesso ? TnTipoMensagem::Titulo : TnTipoMensagem::Erro,
          notificacao.AMensagem);
}

void TnVexDPImportacaoBase::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  Params()
      .AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::MultiSelecao);
}

void TnVexDPImportacaoBase::Executar() {
  TnDMPowerParamcxGrid::Executar();
  Reimportar();
}

void TnVexDPImportacaoBase::Reimportar() { MsgTree(TnTipoMensagem::AvisoFinal, kMsgNadaImportarVex); }

}  // namespace corvane

#include "nRuvDMServicoProcesso_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr const char* kClasseDetalhe = "TnRuvDMServicoProcessoDet";
constexpr const char* kChavePeriodo = "CODIGOEMPRESA;CODIGOPROCESSOJUDADM;CODIGOTERC;DATAINICIAL";

constexpr const char* kSQLInsereServicoPadrao =
    "insert into SERVICOPROCESSODET (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, CODIGOTERC, DATAINICIAL, CODIGOSERVICO, "
    "PERCENTUAL) values(:pCODIGOEMPRESA,  :pCODIGOPROCESSOJUDADM,  :pCODIGOTERC,  :pDATAINICIAL,  :CODIGOSERVICO,  "
    ":PERCENTUAL) ";
constexpr const char* kSQLFechaPeriodosAnteriores =
    "UPDATE SERVICOPROCESSO SET DATAFINAL = :DATAFINAL WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "CODIGOPROCESSOJUDADM = :CODIGOPROCESSOJUDADM AND CODIGOTERC = :CODIGOTERC AND DATAINICIAL < :DATAINICIAL AND "
    "DATAFINAL IS NULL";

// The percentages a new period starts with.
struct TnServicoPadrao {
  int servico;
  const char* percentual;
};
constexpr TnServicoPadrao kServicosPadrao[] = {{9054, "2.00"}, {9055, "0.10"}, {9056, "0.00"}};

}  // namespace

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosServicoProcesso{
    .categoria = menu::kTerceirosServicos,
    .caption = "Serviço com Processo",
    .ordem = 20,
    .tabela = "SERVICOPROCESSO",
    .sql = "SELECT T.* FROM SERVICOPROCESSO T ORDER BY T.CODIGOEMPRESA, T.CODIGOPROCESSOJUDADM, T.CODIGOTERC, "
           "T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaServicoProcesso = ConsultaDe(kFatosServicoProcesso,
                                                                   {.categoria = menu::kConsultaTerceiros,
                                                                    .caption = "Serviço com Processo",
                                                                    .ordem = 10,
                                                                    .direito = TnDireitoClasse::NaoControlado});
constexpr TnFatosClasse kFatosServicoProcessoDet{
    .categoria = menu::kTerceiros,
    .caption = "Serviço com Processo Detalhe",
    .ordem = 55,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMServicoProcesso",
    .tabela = "SERVICOPROCESSODET",
    .sql = "SELECT T.* FROM SERVICOPROCESSODET T ORDER BY T.CODIGOEMPRESA, T.CODIGOPROCESSOJUDADM, T.CODIGOTERC, "
           "T.DATAINICIAL, T.CODIGOSERVICO"};
constexpr TnFatosClasse kFatosConsultaServicoProcessoDet =
    ConsultaDe(kFatosServicoProcessoDet, {.categoria = menu::kConsultaTerceiros,
                                          .caption = "Serviço com Processo Detalhe",
                                          .ordem = 55,
                                          .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// ---------------------------------------------------------------- editing module

void TnRuvDMServicoProcesso::DataModuleCreate() {
  TnDMDaEmpresa::DataModuleCreate();
  AddInfoDetalhe({kClasseDetalhe, kChavePeriodo, kChavePeriodo, "", "Serviço com Processo Detalhe"});
}

void TnRuvDMServicoProcesso::ValidarDado() {
  TnDMDaEmpresa::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& inicial = ds.FieldByName("DATAINICIAL");
  const TnField& final = ds.FieldByName("DATAFINAL");
  if (!inicial.EhNulo() && !final.EhNulo() && inicial.ComoData() > final.ComoData())
    throw std::runtime_error(kMsgDataFinalMenorInicial);
  AvisarIndicativoMateria();
}

// Only informs: the row is saved all the same.
void TnRuvDMServicoProcesso::AvisarIndicativoMateria() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& empresa = ds.FieldByName("CODIGOEMPRESA");
  const TnField& processo = ds.FieldByName("CODIGOPROCESSOJUDADM");
  if (empresa.EhNulo() || processo.EhNulo() || !TneSocialUtil::EhLeiauteSimplicado01_00_00(empresa.ComoInteger())) return;
  if (PegarIndicativoMateriaProcesso(empresa.ComoInteger(), processo.ComoInteger()) != 1)
    nMessageDlg(kMsgIndicativoMateriaProcesso, TnTipoDialogo::Informacao, {"OK"});
}

void TnRuvDMServicoProcesso::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMDaEmpresa::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind != TnUpdateKind::ukInsert) return;
  TnDMConexao& conexao = Contexto().Conexao();
  const TnValor empresa = PegarValorDelta(delta, "CODIGOEMPRESA");
  const TnValor processo = PegarValorDelta(delta, "CODIGOPROCESSOJUDADM");
  const TnValor terceiro = PegarValorDelta(delta, "CODIGOTERC");
  const TnValor inicial = PegarValorDelta(delta, "DATAINICIAL");
  for (const TnServicoPadrao& padrao : kServicosPadrao)
    ExecutarSQLDireto(conexao, kSQLInsereServicoPadrao,
                      {{"pCODIGOEMPRESA", empresa},
                       {"pCODIGOPROCESSOJUDADM", processo},
                       {"pCODIGOTERC", terceiro},
                       {"pDATAINICIAL", inicial},
                       {"CODIGOSERVICO", padrao.servico},
                       {"PERCENTUAL", TnDecimal::DeTexto(padrao.percentual)}});
  ExecutarSQLDireto(conexao, kSQLFechaPeriodosAnteriores,
                    {{"DATAFINAL", TnValor(inicial.ComoData().SomarDias(-1))},
                     {"CODIGOEMPRESA", empresa},
                     {"CODIGOPROCESSOJUDADM", processo},
                     {"CODIGOTERC", terceiro},
                     {"DATAINICIAL", inicial}});
  periodoNovo_ = true;
}

// The open percentage screens show the new period's defaults.
void TnRuvDMServicoProcesso::nClientDataSetAfterApplyUpdates() {
  TnDMDaEmpresa::nClientDataSetAfterApplyUpdates();
  if (!periodoNovo_) return;
  periodoNovo_ = false;
  AtualizarDM(kClasseDetalhe);
}

}  // namespace corvane

namespace nRuvDMServicoProcesso_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMServicoProcesso>(corvane::kFatosServicoProcesso),
    fw::Classe<corvane::TnRuvDCServicoProcesso>(corvane::kFatosConsultaServicoProcesso),
    fw::Classe<corvane::TnRuvDMServicoProcessoDet>(corvane::kFatosServicoProcessoDet),
    fw::Classe<corvane::TnRuvDCServicoProcessoDet>(corvane::kFatosConsultaServicoProcessoDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMServicoProcesso_U

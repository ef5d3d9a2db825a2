#include "nRuvDMReducaoContratoTrabalho_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosReducaoContratoTrabalho{
    .categoria = menu::kHistoricoAcordoReducao,
    .caption = "Históricos Acordos Redução/Suspensão",
    .ordem = 20,
    .tabela = "REDUCAOCONTRATOTRABALHO",
    .sql = "SELECT T.* FROM REDUCAOCONTRATOTRABALHO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAACORDO, "
           "T.SEQ",
    .separador = true};
constexpr TnFatosClasse kFatosConsultaReducaoContratoTrabalho = ConsultaDe(
    kFatosReducaoContratoTrabalho,
    {.categoria = menu::kConsultaAcordoReducao,
     .caption = "Consulta Reducao",
     .ordem = 100,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAADM, T.TIPOADESAO, T.DATAINICIAL, T.DATAFINAL, "
            "T.DURACAO, T.PERCREDUCAO, T.DATAACORDO, T.SEQ FROM REDUCAOCONTRATOTRABALHO T ORDER BY T.CODIGOEMPRESA, "
            "T.CODIGOFUNCCONTR",
     .criarMenu = false});

constexpr int kDiasProgramaMP1045 = 120;

}  // namespace

TnData InicioProgramaMP1045() { return TnData::DeAnoMesDia(2021, 4, 28); }
// The 120th day, the start counted as the first.
TnData FimProgramaMP1045() { return InicioProgramaMP1045().SomarDias(kDiasProgramaMP1045 - 1); }

// ---------------------------------------------------------------- checks

void TnRuvDMReducaoContratoTrabalho::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  payroll::ValidarDataIniEDataFinal(DataOuZero(ds.FieldByName("DATAINICIAL")), DataOuZero(ds.FieldByName("DATAFINAL")));
  ChecarCancelamento();
  ChecarDataFinalAnterior();
  ConfirmarVigenciaPrograma();
}

// An agreement is cancelled only while it is the contract's one loaded row:
// its extensions and later agreements go first.
void TnRuvDMReducaoContratoTrabalho::ChecarCancelamento() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.FieldByName("CANCELADO").ComoString() != "1") return;
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  const int contrato = InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"));
  TnClientDataSet carregados;
  carregados.CloneCursor(ds);
  int doContrato = 0;
  for (carregados.First(); !carregados.Eof() && doContrato < 2; carregados.Next())
    if (InteiroOuZero(carregados.FieldByName("CODIGOEMPRESA")) == empresa &&
        InteiroOuZero(carregados.FieldByName("CODIGOFUNCCONTR")) == contrato)
      ++doContrato;
  if (doContrato > 1) throw std::runtime_error(kMsgAcordoComProrrogacao);
}

void TnRuvDMReducaoContratoTrabalho::ChecarDataFinalAnterior() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& anterior = ds.FieldByName("DATAFINALANTERIOR");
  if (anterior.EhNulo()) return;
  if (anterior.ComoData() <= DataOuZero(ds.FieldByName("DATAFINAL")))
    throw std::runtime_error(kMsgDataFinalAnteriorMenor);
}

// Outside the programme's days the person confirms; "Não" leaves the row
// unsaved. An empty end asks nothing of its own.
void TnRuvDMReducaoContratoTrabalho::ConfirmarVigenciaPrograma() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnData inicio = DataOuZero(ds.FieldByName("DATAINICIAL"));
  const TnData fim = DataOuZero(ds.FieldByName("DATAFINAL"));
  const bool antes = !inicio.EhZero() && inicio < InicioProgramaMP1045();
  const bool depois = !fim.EhZero() && fim > FimProgramaMP1045();
  if (!antes && !depois) return;
  if (nMessageDlg(kMsgVigenciaAcordosMP, TnTipoDialogo::Aviso, {"Sim", "Não"}) != 0) Abort();
}

// The twin counts the duration in months.
void TnRuvDCReducaoContratoTrabalho::ConfigurarCampo(TnField* campo) {
  if (!campo || IguaisSemCaixa(campo->Nome(), "DURACAO")) {
    TnFieldDefinicao& duracao = GetDefinicao("DURACAO");
    duracao.SetDisplayLabel("Duração (Meses)");
    duracao.SetMaxLength(2);
  }
  TnDMConsulta::ConfigurarCampo(campo);
}

}  // namespace corvane

namespace nRuvDMReducaoContratoTrabalho_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMReducaoContratoTrabalho>(corvane::kFatosReducaoContratoTrabalho),
    fw::Classe<corvane::TnRuvDCReducaoContratoTrabalho>(corvane::kFatosConsultaReducaoContratoTrabalho));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMReducaoContratoTrabalho_U

#include "nRuvDMProgFeriasDiasDescon_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMReciboFeriasDiasDescon_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {

constexpr TnFatosClasse kFatosProgFeriasDiasDescon{
    .categoria = menu::kCadastros,
    .caption = kCaptionDiasDesconsiderarProgramado,
    .ordem = 132,
    // No menu item: its right is the schedule's action's.
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMProgFerias",
    .tabela = "PROGFERIASDIASDESCON",
    .sql = "Select t_t.CODIGOEMPRESA,t_t.CODIGOFUNCCONTR,t_t.DATAINICIAL,t_t.INICPROGFERIAS,t_t.SEQRECIBOFERIAS,"
           "t_t.DATA from PROGFERIASDIASDESCON t_t ORDER BY t_t.CODIGOEMPRESA,t_t.CODIGOFUNCCONTR,t_t.DATAINICIAL,"
           "t_t.INICPROGFERIAS,t_t.SEQRECIBOFERIAS,t_t.DATA",
    .indice = kIndiceProgFeriasDiasDescon};

// The schedule's key, as this table holds it.
constexpr const char* kCamposProgFerias[] = {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "INICPROGFERIAS"};

int InteiroDe(const TnField* f) { return !f || f->EhNulo() ? 0 : f->ComoInteger(); }
TnDecimal DecimalDeDMProgFeriasDiasDescon(const TnField* f) { return !f || f->EhNulo() ? TnDecimal(0) : f->ComoDecimal(); }

bool MesmoValor(const TnField& a, const TnField& b) {
  if (a.EhNulo() || b.EhNulo()) return false;
  return a.ComoString() == b.ComoString();
}

}  // namespace

// ---------------------------------------------------------------- the check

std::string MensagemDataDesconsiderarForaFerias(TnData data) {
  std::string texto = kMsgDataDesconsiderarForaFerias;
  const std::string_view marca = "%0:s";
  texto.replace(texto.find(marca), marca.size(), data.ParaTextoBR());
  return texto;
}

void ChecarDataDesconsiderarProgFerias(const TMapProgFerias& mapa, TnData inicio, TnData data) {
  const payroll::TnJanelaFerias janela = payroll::CalcularDataIniFinalFerias(
      InteiroDe(mapa.CONCESSAOABONO), inicio, DecimalDeDMProgFeriasDiasDescon(mapa.DIASFERIAS), DecimalDeDMProgFeriasDiasDescon(mapa.DIASABONO));
  if (!DataDesconsiderarValida(data, janela.inicial, janela.final))
    throw std::runtime_error(MensagemDataDesconsiderarForaFerias(data));
}

// ---------------------------------------------------------------- module

void TnRuvDMProgFeriasDiasDescon::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  GetDefinicao("DATA").SetDisplayLabel(kLegendaDataDesconsiderarProg);
  nClientDataSet().FieldByName("DATA").DisplayLabel = kLegendaDataDesconsiderarProg;
}

// Every column is the key and stays fixed once saved: a row is added or
// deleted, never changed.
void TnRuvDMProgFeriasDiasDescon::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Edit}, false);
}

// The schedule's rows have the one sequence 1.
void TnRuvDMProgFeriasDiasDescon::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  TnField& seq = ds.FieldByName("SEQRECIBOFERIAS");
  if (seq.EhNulo()) seq.DefinirValor(1);
}

TnClientDataSet* TnRuvDMProgFeriasDiasDescon::ProgFeriasDaData(const TnClientDataSet& ds) {
  if (TnDMClientDataSet* mestre = DmMaster(); mestre && IguaisSemCaixa(mestre->TabelaPrincipal(), "PROGFERIAS")) {
    TnClientDataSet& linha = mestre->nClientDataSet();
    bool mesma = linha.Active() && (!linha.IsEmpty() || linha.EmEdicao());
    for (const char* campo : kCamposProgFerias) {
      if (!mesma) break;
      const TnField* f = linha.FindField(campo);
      mesma = f && MesmoValor(*f, ds.FieldByName(campo));
    }
    if (mesma) return &linha;
  }
  const TnField& seq = ds.FieldByName("SEQRECIBOFERIAS");
  FCurProgFerias = ExecutarSQLRO(kSQLProgFeriasDaDataDesconsiderar,
                                 TnParametros{{"PCODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
                                              {"PCODIGOFUNCCONTR", ds.FieldByName("CODIGOFUNCCONTR").Valor()},
                                              {"PDATAINICIAL", ds.FieldByName("DATAINICIAL").Valor()},
                                              {"PINICPROGFERIAS", ds.FieldByName("INICPROGFERIAS").Valor()},
                                              {"SEQRECIBOFERIAS", seq.EhNulo() ? TnValor(1) : seq.Valor()}});
  return FCurProgFerias.get();
}

// The date must lie in the days of rest of its schedule row; a row not
// found gives no days, so that only its start is accepted.
void TnRuvDMProgFeriasDiasDescon::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  struct TnLiberar {
    std::unique_ptr<TnClientDataSet>& cur;
    ~TnLiberar() { cur.reset(); }
  } liberar{FCurProgFerias};
  TnClientDataSet* prog = ProgFeriasDaData(ds);
  const TMapProgFerias vazio;
  const TMapProgFerias& mapa = prog && (!prog->IsEmpty() || prog->EmEdicao()) ? PegarMapa<TMapProgFerias>(*prog) : vazio;
  const TnField& inicio = ds.FieldByName("INICPROGFERIAS");
  const TnField& data = ds.FieldByName("DATA");
  ChecarDataDesconsiderarProgFerias(mapa, inicio.EhNulo() ? TnData() : inicio.ComoData(),
                                    data.EhNulo() ? TnData() : data.ComoData());
}

}  // namespace corvane

namespace nRuvDMProgFeriasDiasDescon_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMProgFeriasDiasDescon>(
                                           corvane::kFatosProgFeriasDiasDescon));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMProgFeriasDiasDescon_U

#include "nRuvDMReciboFeriasDiasDescon_U.h"

#include <nlohmann/json.hpp>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {

constexpr const char* kClasseReciboFeriasDiasDescon = "TnRuvDMReciboFeriasDiasDescon";

constexpr TnFatosClasse kFatosReciboFeriasDiasDescon{
    .categoria = menu::kCadastros,
    .caption = kCaptionDiasDesconsiderar,
    .ordem = 131,
    // No menu item: its right is the receipt's action's.
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMReciboFerias",
    .tabela = "RECIBOFERIASDIASDESCON",
    .sql = "Select t_t.CODIGOEMPRESA,t_t.CODIGOFUNCCONTR,t_t.DATAINICIAL,t_t.DATAINICIALFERIAS, "
           "t_t.SEQRECIBOFERIAS, t_t.DATA from RECIBOFERIASDIASDESCON t_t ORDER BY "
           "t_t.CODIGOEMPRESA,t_t.CODIGOFUNCCONTR,t_t.DATAINICIAL,t_t.DATAINICIALFERIAS, t_t.SEQRECIBOFERIAS, "
           "t_t.DATA"};

constexpr TnFatosClasse kFatosConsultaReciboFeriasDiasDescon = ConsultaDe(
    kFatosReciboFeriasDiasDescon,
    {.categoria = menu::kInterno,
     .caption = kCaptionConsultaDiasDesconsiderar,
     .ordem = 1,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "Select t_t.CODIGOEMPRESA,t_t.CODIGOFUNCCONTR,t_t.DATAINICIAL,t_t.DATAINICIALFERIAS,"
            "t_t.SEQRECIBOFERIAS,t_t.DATA from RECIBOFERIASDIASDESCON t_t ORDER BY "
            "t_t.CODIGOEMPRESA,t_t.CODIGOFUNCCONTR,t_t.DATAINICIAL,t_t.DATAINICIALFERIAS,t_t.DATA",
     .indice = kCamposIndiceConsultaDiasDesconsiderar});

}  // namespace

// ---------------------------------------------------------------- modules

void TnRuvDMReciboFeriasDiasDescon::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  GetDefinicao("DATA").SetDisplayLabel(kLegendaDataDesconsiderar);
  nClientDataSet().FieldByName("DATA").DisplayLabel = kLegendaDataDesconsiderar;
}

// A row without sequence is the main receipt's.
void TnRuvDMReciboFeriasDiasDescon::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  TnField& seq = ds.FieldByName("SEQRECIBOFERIAS");
  if (seq.EhNulo()) seq.DefinirValor(1);
}

void TnRuvDCReciboFeriasDiasDescon::DataModuleCreate() {
  TnDMConsulta::DataModuleCreate();
  GetDefinicao("DATA").SetDisplayLabel(kLegendaConsultaDataDesconsiderar);
  nClientDataSet().FieldByName("DATA").DisplayLabel = kLegendaConsultaDataDesconsiderar;
}

// ---------------------------------------------------------------- web call

bool DataDesconsiderarValida(TnData data, TnData inicio, TnData fim) {
  return !data.EhZero() && data >= inicio && data <= fim;
}

namespace {

// The company the call reaches: the one it names, else the instance's row's.
int EmpresaDaChamada(TnDM& instancia, const TnArgumentosCloud& args) {
  if (int empresa = args.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}); empresa != 0) return empresa;
  if (auto* dm = dynamic_cast<TnDMClientDataSet*>(&instancia)) {
    const TnClientDataSet& ds = dm->nClientDataSet();
    if (ds.Active() && !ds.IsEmpty())
      if (const TnField* f = ds.FindField("CODIGOEMPRESA"); f != nullptr && !f->EhNulo()) return f->ComoInteger();
  }
  return 0;
}

}  // namespace

std::string ValidarDataDesconsiderarCloud(TnDM& instancia, std::string_view argumentosJSON) {
  const TnArgumentosCloud args(argumentosJSON);
  if (const int empresa = EmpresaDaChamada(instancia, args); empresa != 0 && empresa != PegarEmpresaAtiva())
    throw EAction(std::string("Sem permissão: ") + kCaptionDiasDesconsiderar);
  const bool valida = DataDesconsiderarValida(args.Data("ADataDesconsiderar"), args.Data("ADataIniFerias"),
                                              args.Data("ADataFinFerias"));
  return nlohmann::json{{kMembroDataDesconsiderarValido,
                         valida ? kDataDesconsiderarValidoSim : kDataDesconsiderarValidoNao}}
      .dump();
}

namespace {

void AoIniciarReciboFeriasDiasDescon() { RegistrarMetodoCloud(kClasseReciboFeriasDiasDescon, "ValidarDataDesconsiderarCloud", fw::TnEfeitoMetodo::Le, ValidarDataDesconsiderarCloud); }
void AoFinalizarReciboFeriasDiasDescon() { DesregistrarMetodoCloud(kClasseReciboFeriasDiasDescon, "ValidarDataDesconsiderarCloud"); }

}  // namespace

}  // namespace corvane

namespace nRuvDMReciboFeriasDiasDescon_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = corvane::AoIniciarReciboFeriasDiasDescon, .aoFinalizar = corvane::AoFinalizarReciboFeriasDiasDescon},
    fw::Classe<corvane::TnRuvDMReciboFeriasDiasDescon>(corvane::kFatosReciboFeriasDiasDescon),
    fw::Classe<corvane::TnRuvDCReciboFeriasDiasDescon>(corvane::kFatosConsultaReciboFeriasDiasDescon));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMReciboFeriasDiasDescon_U

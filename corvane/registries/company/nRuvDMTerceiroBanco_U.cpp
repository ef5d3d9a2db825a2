#include "nRuvDMTerceiroBanco_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "nRuvUtilCadastro_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosTerceiroBanco{.categoria = menu::kTerceirosDados,
                                            .caption = "Dados Bancários dos Terceiros",
                                            .ordem = 30,
                                            .tabela = "TERCEIROBANCO",
                                            .sql = "SELECT T.* FROM TERCEIROBANCO T ORDER BY T.CODIGOEMPRESA, T.CODIGOTERC"};
constexpr TnFatosClasse kFatosConsultaTerceiroBanco = ConsultaDe(
    kFatosTerceiroBanco,
    {.categoria = menu::kConsultaTerceiros,
     .caption = "Banco do Terceiro",
     .ordem = 50,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOTERC, R.NOMETERC, R.CPFTERC, R.PISTERC, R.NUMEROINSCRINSS, T.MODOPGTO, "
            "T.TIPOCONTA FROM TERCEIROBANCO T JOIN TERCEIRO R ON R.CODIGOTERC = T.CODIGOTERC "
            "ORDER BY T.CODIGOEMPRESA, R.NOMETERC"});
constexpr TnFatosClasse kFatosTercOutContrBC{.categoria = menu::kTerceirosDados,
                                             .caption = "Base Outro Contrato Terceiros",
                                             .ordem = 80,
                                             .tabela = "TERCOUTCONTRBC",
                                             .sql = "SELECT T.* FROM TERCOUTCONTRBC T ORDER BY T.CODIGOTERC, T.COMPET"};
constexpr TnFatosClasse kFatosConsultaTercOutContrBC = ConsultaDe(
    kFatosTercOutContrBC,
    {.categoria = menu::kConsultaTerceiros,
     .caption = "Bases dos Terceiros em Outros Sistemas",
     .ordem = 80,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.*, R.NOMETERC FROM TERCOUTCONTRBC T JOIN TERCEIRO R ON R.CODIGOTERC = T.CODIGOTERC "
            "ORDER BY R.NOMETERC, T.COMPET"});


// The third party's registry columns a lookup joins, with their captions.
void RotularTerceiro(TnClientDataSet& ds) {
  const std::pair<const char*, const char*> rotulos[] = {
      {"NOMETERC", "Nome"}, {"CPFTERC", "CPF"}, {"PISTERC", "PIS"}, {"NUMEROINSCRINSS", "Inscrição INSS"}};
  for (const auto& [campo, rotulo] : rotulos) RotularCampoJuntado(ds, campo, rotulo);
}

}  // namespace

// ---------------------------------------------------------------- bank data

// Only a bank payment has an account kind of its own.
void TnRuvDMTerceiroBanco::nClientDataSetChange(TnField& campo) {
  TnDMDaEmpresa::nClientDataSetChange(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (campo.Nome() != "MODOPGTO" || !ds.EmEdicao() || InteiroOuZero(campo) == kModoPgtoBancario) return;
  ds.FieldByName("TIPOCONTA").DefinirValor(std::int16_t{1});
}

// An import says whether the registration is already active elsewhere.
void TnRuvDMTerceiroBanco::nClientDataSetBeforePost() {
  TnDMDaEmpresa::nClientDataSetBeforePost();
  EdRequiredField("ATIVORET", Importacao());
}

void TnRuvDMTerceiroBanco::ValidarDado() {
  TnDMDaEmpresa::ValidarDado();
  TnClientDataSet& ds = nClientDataSet();
  TnField& modo = ds.FieldByName("MODOPGTO");
  if (InteiroOuZero(modo) != kModoPgtoDinheiro && InteiroOuZero(ds.FieldByName("CODIGOBANCO")) <= 0)
    throw EnField("CODIGOBANCO", kMsgCodigoBancoInvalido);
  if (modo.EhNulo()) modo.DefinirValor(std::int16_t{kModoPgtoDinheiro});
  ContaSoNoPagamentoBancario();
}

// Only a bank payment keeps an account.
void TnRuvDMTerceiroBanco::ContaSoNoPagamentoBancario() {
  TnClientDataSet& ds = nClientDataSet();
  const int modo = InteiroOuZero(ds.FieldByName("MODOPGTO"));
  if (modo == kModoPgtoBancario) return;
  for (const char* campo : {"NUMEROCONTA", "DIGITOCONTA", "NUMEROAGENCIA"}) ds.FieldByName(campo).Clear();
  ds.FieldByName("TIPOCONTA").DefinirValor(std::int16_t{1});
}

void TnRuvDMTerceiroBanco::nClientDataSetBeforeDelete() {
  TnDMDaEmpresa::nClientDataSetBeforeDelete();
  if (nMessageDlg(kMsgExcluirTerceiroBanco, TnTipoDialogo::Aviso, {"OK", "Cancelar"}) != 0) Abort();
}

void TnRuvDCTerceiroBanco::ConfigurarTabela() {
  TnDMConsultaDaEmpresa::ConfigurarTabela();
  nClientDataSet().AddIndex("Nome", "CODIGOEMPRESA;NOMETERC");
}

void TnRuvDCTerceiroBanco::DepoisConfigurar() {
  TnDMConsultaDaEmpresa::DepoisConfigurar();
  RotularTerceiro(nClientDataSet());
}

// ---------------------------------------------------------------- bases in other contracts

// What is left of the INSS base after the INSS withheld is the IRRF base,
// unless one was typed.
void TnRuvDMTercOutContrBC::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (campo.Nome() != "VALORINSS" || !ds.EmEdicao()) return;
  TnField& baseIRRF = ds.FieldByName("BASEIRRF");
  const TnDecimal zero;
  if (!baseIRRF.EhNulo() && baseIRRF.ComoDecimal() > zero) return;
  const TnField& baseINSS = ds.FieldByName("BASEINSS");
  const TnDecimal base = baseINSS.EhNulo() ? zero : baseINSS.ComoDecimal();
  const TnDecimal inss = campo.EhNulo() ? zero : campo.ComoDecimal();
  baseIRRF.DefinirValor(base - inss);
}

void TnRuvDCTercOutContrBC::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Nome", "NOMETERC;COMPET");
}

void TnRuvDCTercOutContrBC::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  RotularTerceiro(nClientDataSet());
}

}  // namespace corvane

namespace nRuvDMTerceiroBanco_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMTerceiroBanco>(corvane::kFatosTerceiroBanco),
                                   fw::Classe<corvane::TnRuvDCTerceiroBanco>(corvane::kFatosConsultaTerceiroBanco),
                                   fw::Classe<corvane::TnRuvDMTercOutContrBC>(corvane::kFatosTercOutContrBC),
                                   fw::Classe<corvane::TnRuvDCTercOutContrBC>(corvane::kFatosConsultaTercOutContrBC));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTerceiroBanco_U

// The leave's field behaviour (nCamposAfastamento_U.h).
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>

#include "nCamposAfastamento_U.h"
#include "nRuvDMAfastamento_U.h"
#include "nRuvSQLAfastamentos_U.h"
#include "platform/bookkeeping/nAfastamentoeSocial_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nCursorEstabilidade_U.h"
#include "platform/payroll/rules/nSingletonCursorSituacao_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

// The type groups the rules use (two-digit TIPOSIT).
constexpr std::string_view kTiposAusencia[] = {"27", "99"};
constexpr std::string_view kTiposMaternidade[] = {"06", "14"};
constexpr std::string_view kTiposTipoProrrogacao[] = {"14", "18", "26", "28"};
constexpr std::string_view kTiposSitProrrogacao[] = {"14", "18"};
constexpr std::string_view kTiposDiasLicMedica[] = {"03", "04", "37", "47"};
constexpr std::string_view kTiposSemTermino[] = {"01", "07", "10", "12", "13", "46"};
constexpr std::string_view kTiposSituacaoFixa[] = {"01", "07", "12", "13", "46"};
// The types whose leaves count their days (TIPOSIT read as a number).
// The contract-type kinds of a company's directors.
constexpr std::string_view kTiposContratoDiretor[] = {"04", "08", "11"};
// The transfer to another establishment: no end, whatever its type.
constexpr int kSituacaoTransferencia = 12;
// CLT art. 392: 120 days of maternity leave.
constexpr int kDiasLicencaMaternidade = 120;
// CLT art. 395: two weeks of rest after a miscarriage.
constexpr int kDiasAborto = 14;

constexpr const char* kMsgAfastamentoAte15Dias =
    "Para afastamentos até 15 dias, utilizar a situação correspondente ao afastamento:\r\n\r\n 14 - Auxílio Doença até "
    "15 dias\r\n 15 - Acidente de Trabalho até 15 dias ";
constexpr const char* kPerguntaLicMedica15Dias = "Confirma mais de 15 dias de licença médica para o funcionário";
constexpr const char* kPerguntaLicMedicaDiretor = "Confirma dias de licença médica para diretor";

constexpr const char* kCamposEstabilidade[] = {"DATAINICIALESTABIL", "CODIGOESTABIL", "CODIGOMOTIVO",
                                               "DATAFINALESTABIL"};

template <std::size_t N>
bool Em(const std::string& tipo, const std::string_view (&lista)[N]) {
  return std::find(std::begin(lista), std::end(lista), tipo) != std::end(lista);
}

int ComoNumero(const std::string& texto) {
  int n = 0;
  for (char c : texto) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

bool Nulo(const TnField& f) { return f.EhNulo() || f.ComoString().empty(); }
std::string Texto(const TnValor& v) { return v.EhNulo() ? std::string() : v.ComoString(); }
std::string Texto(const TnField& f) { return Texto(f.Valor()); }
int DiasEntre(TnData de, TnData ate) { return ate.Dias() - de.Dias(); }
int Inteiro(const TnField& f) { return Nulo(f) ? 0 : f.ComoInteger(); }
TnData DataDe(const TnField& f) { return f.EhNulo() ? TnData() : f.ComoData(); }
void DefinirData(TnField& f, TnData d) {
  if (d.EhZero())
    f.Clear();
  else
    f.DefinirValor(TnValor(d));
}
void Limpar(TnField& f) {
  if (!f.EhNulo()) f.Clear();
}

bool Eh(const std::string& nome, std::string_view campo) { return IguaisSemCaixa(nome, campo); }

// A flag set for a scope and put back as it was when the scope ends.
class TnBandeira {
 public:
  explicit TnBandeira(bool& flag) : flag_(flag), antes_(flag) { flag_ = true; }
  ~TnBandeira() { flag_ = antes_; }
  TnBandeira(const TnBandeira&) = delete;
  TnBandeira& operator=(const TnBandeira&) = delete;

 private:
  bool& flag_;
  bool antes_;
};

// The current row's values; empty while the dataset has no row (a screen
// opened on no leave configures its fields all the same).
bool TemLinha(const TnClientDataSet& ds) { return ds.EmEdicao() || !ds.IsEmpty(); }
std::string TextoDaLinha(const TnClientDataSet& ds, std::string_view campo) {
  return TemLinha(ds) ? Texto(ds.FieldByName(campo)) : std::string();
}
TnData DataDaLinha(const TnClientDataSet& ds, std::string_view campo) {
  return TemLinha(ds) ? DataDe(ds.FieldByName(campo)) : TnData();
}

}  // namespace

// ---------------------------------------------------------------- the row's facts

bool TnCamposAfastamento::UsaDiasAfast() const {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.EmEdicao() && ds.IsEmpty()) return false;
  const TnField& sit = ds.FieldByName("CODIGOSIT");
  if (Nulo(sit)) return false;
  const int tipo = ComoNumero(PegarTipoSituacao(sit.ComoInteger()));
  return std::find(std::begin(kTiposDiasAfast), std::end(kTiposDiasAfast), tipo) != std::end(kTiposDiasAfast);
}

// ---------------------------------------------------------------- A. the table

void TnCamposAfastamento::ConfigurarTabela() {
  // The transport voucher is the benefit module's when the company uses it.
  const bool valeTransporte = PegarValorExternalVar("gUtilValeTransp") != "1";
  for (const char* campo : {"PERDEVALETRANSP", "QTDEVALETRANSP"}) dm_.GetDefinicao(campo).SetEnabled(valeTransporte);
  // The days and the stability are typed on the row, though another table
  // (or none) keeps them.
  for (const char* campo : {"DIASAFAST", "DATAINICIALESTABIL", "CODIGOESTABIL", "CODIGOMOTIVO", "DATAFINALESTABIL"})
    if (dm_.nClientDataSet().FindField(campo)) dm_.GetDefinicao(campo).SetReadOnly(false);
  if (dm_.Cloud() || EhCloud()) InstalarExpressoesCloud();
}

// C. The rules of step B as the framework's expressions, the values forced.
void TnCamposAfastamento::InstalarExpressoesCloud() {
  const auto definir = [this](const char* campo, TnSlotExpressao slot, std::string texto) {
    TnFieldDefinicao& def = dm_.GetDefinicao(campo);
    def.SetExpressao(slot, std::move(texto));
    // Forced: rewritten whenever a field it reads changes. The person may
    // still type over it (an end of their own, a forecast instead of the end,
    // the medical days the confirmations ask about), as on the desktop form.
    if (slot == TnSlotExpressao::Valor) {
      def.SetForcarValor(true);
      def.SetPermiteAlterarValorCloud(true);
    }
  };
  const std::string emEdicao = R"(IN(FORMSTATE("TnRuvDMAfastamento"),["dsInsert","dsEdit"]))";
  const std::string datas = "[CODIGOSIT,DATAAFAST,TIPOPRORROG,DIASAFAST,ENVIARDATATERMINOESOCIAL]";
  definir("ENVIARDATATERMINOESOCIAL", TnSlotExpressao::Valor,
          "IF(" + emEdicao + R"(,EXTERNO("VALIDARVALORDENVIARDATATERMINOESOCIAL",[CODIGOSIT])))");
  definir("ENVIARDATATERMINOESOCIAL", TnSlotExpressao::Enabled,
          R"(NOT(EXTERNO("PEGARCODIGOSITUACAO010710121346",[CODIGOSIT])))");
  definir("DIASAFAST", TnSlotExpressao::Valor, "IF(" + emEdicao + R"(,EXTERNO("PEGARDIASAFAST",)" + datas + "),DIASAFAST)");
  definir("DIASAFAST", TnSlotExpressao::Enabled, R"(EXTERNO("PODEATUALIZARDIASAFAST",[CODIGOSIT]))");
  definir("DIASAFAST", TnSlotExpressao::Visible, "NOT(VAZIO(CODIGOEMPRESA))");
  for (const auto& [campo, funcao, flag] : {std::tuple{"DATATERMINO", "PEGARVALORDATATERMINO", "1"},
                                            std::tuple{"DATAPREVTERMINO", "PEGARVALORDATAPREVTERMINO", "2"}}) {
    definir(campo, TnSlotExpressao::Valor, "IF(" + emEdicao + R"(,EXTERNO(")" + funcao + "\"," + datas + "))");
    definir(campo, TnSlotExpressao::Enabled, std::string("IGUAL(ENVIARDATATERMINOESOCIAL,") + flag + ")");
    definir(campo, TnSlotExpressao::Required, std::string("IGUAL(ENVIARDATATERMINOESOCIAL,") + flag + ")");
    definir(campo, TnSlotExpressao::Clear, std::string("DIFERENTE(ENVIARDATATERMINOESOCIAL,") + flag + ")");
  }
  const std::string ausencia = R"(NOT(VAZIO(CODIGOSIT)),EXTERNO("PEGARCODIGOSITUACAO2799",[CODIGOSIT]))";
  for (const char* campo : {"QTDEHORAFALTA", "PERDE13", "PERDEVALETRANSP", "PERDEDSR", "PERDEFERIAS"})
    definir(campo, TnSlotExpressao::Enabled, "AND([" + ausencia + "])");
  definir("QTDEVALETRANSP", TnSlotExpressao::Enabled, "AND([" + ausencia + ",VAZIO(PERDEVALETRANSP)])");
  definir("CODIGOSITPRORROGALICMAT", TnSlotExpressao::Enabled,
          R"(AND([EXTERNO("PEGARCODIGOSITUACAO1418",[CODIGOSIT]),MAIORQUE(TIPOPRORROG,0)]))");
  definir("DIASLICMEDICA", TnSlotExpressao::Valor, R"(EXTERNO("PEGARDIASLICMEDICA",[CODIGOSIT]))");
  definir("DIASLICMEDICA", TnSlotExpressao::Enabled, R"(EXTERNO("PEGARCODIGOSITUACAO03043747",[CODIGOSIT]))");
  definir("CODIGOPROCESSOJUDADM", TnSlotExpressao::Enabled, "OR([IGUAL(ORIGEMRETIFICACAO,2),IGUAL(ORIGEMRETIFICACAO,3)])");
  for (const char* campo : {"ONUSCESSAO", "CNPJCESSAO", "RAZAOSOCIALCESSAO", "ONUSMANDATOSINDICAL"})
    definir(campo, TnSlotExpressao::Visible, "NOT(1)");
}

// ---------------------------------------------------------------- B. the fields by type

void TnCamposAfastamento::ConfigurarCampo(TnField* campo) {
  if (dm_.Cloud() || EhCloud()) return;
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.Active()) return;
  const std::string sender = campo ? campo->Nome() : std::string();
  const bool porDataSet = campo == nullptr;
  const std::string tipo = PegarTipoSituacao(InteiroDaLinha(ds, "CODIGOSIT"));
  if (Eh(sender, "DATAPARTO")) {
    HabilitarEstabilidade();
  } else if (Eh(sender, "TIPOPRORROG")) {
    dm_.EdEnabledField("CODIGOSITPRORROGALICMAT", Em(tipo, kTiposSitProrrogacao) && InteiroDaLinha(ds, "TIPOPRORROG") > 0);
    if (ds.EmEdicao()) AtualizarDatasPadrao();
  }
  if (porDataSet || Eh(sender, "CODIGOSIT") || Eh(sender, "ENVIARDATATERMINOESOCIAL"))
    ConfigurarCamposPorTipo(sender, tipo);
  if (porDataSet || Eh(sender, "PERDEVALETRANSP")) {
    dm_.EdEnabledField("QTDEVALETRANSP", TextoDaLinha(ds, "PERDEVALETRANSP") == "1");
    AtualizarDiasAfast();
  }
  const int codigo = InteiroDaLinha(ds, "CODIGOSIT");
  dm_.EdEnabledField("NUMEROBENEFICIO", codigo == 3 || codigo == 4 || codigo == 6);
  if (porDataSet || Eh(sender, "CODIGOSIT")) ConfigurarCamposMotivoESocial();
  if (porDataSet || Eh(sender, "ORIGEMRETIFICACAO") || Eh(sender, "CODIGOSIT")) {
    const int origem = InteiroDaLinha(ds, "ORIGEMRETIFICACAO");
    dm_.EdEnabledField("CODIGOPROCESSOJUDADM", origem == 2 || origem == 3);
    dm_.EdRequiredField("CODIGOPROCESSOJUDADM", origem == 2 || origem == 3);
  }
}

// B2: the record, the situation or the end-date option.
void TnCamposAfastamento::ConfigurarCamposPorTipo(const std::string& sender, const std::string& tipo) {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const bool fixa = Em(tipo, kTiposSituacaoFixa);
  for (const char* campo : {"CODIGOSIT", "DATATERMINO", "DATAPREVTERMINO"}) dm_.EdEnabledField(campo, !fixa);
  const bool semTermino = Em(tipo, kTiposSemTermino);
  dm_.EdEnabledField("ENVIARDATATERMINOESOCIAL", !semTermino);
  if (ds.State() == TnDataSetState::dsInsert) {
    TnField& enviar = ds.FieldByName("ENVIARDATATERMINOESOCIAL");
    if (fixa && Texto(enviar) != "0") enviar.DefinirValor(TnValor("0"));
    if (tipo == "10" && Texto(enviar) != "1") enviar.DefinirValor(TnValor("1"));
  }
  const bool ausencia = Em(tipo, kTiposAusencia);
  const bool paginaProfessor =
      TnRegistroClasse::Processo().Registrada(kClasseAfastamentoProf) &&
      ExibirDetalheAfastamentoProfessor(InteiroDaLinha(ds, "CODIGOEMPRESA"), InteiroDaLinha(ds, "CODIGOFUNCCONTR"),
                                        InteiroDaLinha(ds, "CODIGOSIT"), DataDaLinha(ds, "DATAAFAST"));
  dm_.EdEnabledField("QTDEHORAFALTA", ausencia && !paginaProfessor);
  for (const char* campo : {"PERDE13", "PERDEVALETRANSP", "QTDEVALETRANSP", "PERDEDSR", "PERDEFERIAS"})
    dm_.EdEnabledField(campo, ausencia);
  dm_.EdEnabledField("TIPOPRORROG", Em(tipo, kTiposTipoProrrogacao) && PegarValorExternalVar("gProrrogaLicMat") == "1");
  dm_.EdEnabledField("CODIGOSITPRORROGALICMAT", Em(tipo, kTiposSitProrrogacao) && InteiroDaLinha(ds, "TIPOPRORROG") > 0);
  dm_.EdEnabledField("DIASLICMEDICA", Em(tipo, kTiposDiasLicMedica));
  // A type "10" leave always reports its end (the option locked at "Sim"):
  // its end stays to be typed, as on the web form.
  if (fixa || InteiroDaLinha(ds, "CODIGOSIT") == kSituacaoTransferencia) {
    for (const char* campo : {"DATATERMINO", "DATAPREVTERMINO", "EXAMERETORNO"}) dm_.EdEnabledField(campo, false);
  } else {
    const std::string flag = TextoDaLinha(ds, "ENVIARDATATERMINOESOCIAL");
    dm_.EdEnabledField("DATATERMINO", flag == "1");
    dm_.EdEnabledField("DATAPREVTERMINO", flag == "2");
    dm_.EdEnabledField("EXAMERETORNO", true);
  }
  dm_.EdEnabledField("DATAPARTO", Em(tipo, kTiposMaternidade));
  HabilitarEstabilidade();
  if (ds.EmEdicao() && Eh(sender, "CODIGOSIT")) AtualizarDatasPadrao();
  const bool termino = dm_.EstadoCampo("DATATERMINO").enabled, previsao = dm_.EstadoCampo("DATAPREVTERMINO").enabled;
  dm_.EdRequiredField("DATATERMINO", termino);
  dm_.EdRequiredField("DATAPREVTERMINO", previsao);
  const bool dias = (termino || previsao) && UsaDiasAfast();
  dm_.EdEnabledField("DIASAFAST", dias);
  if (!dias && ds.EmEdicao() && !silencioDiasAfast_) Limpar(ds.FieldByName("DIASAFAST"));
}

// B2.11: the stability the leave gives, on a form.
void TnCamposAfastamento::HabilitarEstabilidade() {
  if (dm_.SemForm()) return;
  const bool gera = dm_.GerarEstabilidade();
  for (const char* campo : kCamposEstabilidade)
    if (dm_.nClientDataSet().FindField(campo)) dm_.EdEnabledField(campo, gera);
}

// B5: the groups of the situation's eSocial leave motive (table 18).
void TnCamposAfastamento::ConfigurarCamposMotivoESocial() {
  const int m = TneSocialUtil::PegarAfastamentoeSocial(InteiroDaLinha(dm_.nClientDataSet(), "CODIGOSIT"));
  const bool acidente = m == 1 || m == 3;
  for (const char* campo : {"TIPOACIDENTETRANSITO", "CODIGOCORPOCLINICO", "AFASTAMENTODECORRENTEMOTANT"})
    dm_.EdEnabledField(campo, acidente);
  dm_.EdRequiredField("CODIGOCORPOCLINICO", false);
  for (const char* campo : {"ONUSCESSAO", "CNPJCESSAO", "RAZAOSOCIALCESSAO"}) dm_.EdEnabledField(campo, m == 14);
  for (const char* campo : {"ONUSMANDATOSINDICAL", "CODIGOSIND"}) {
    dm_.EdEnabledField(campo, m == 24);
    dm_.EdRequiredField(campo, m == 24);
  }
  dm_.EdEnabledField("CODIGOCID", acidente || m == 17 || m == 18 || m == 19 || m == 20 || m == 33);
  dm_.EdRequiredField("CODIGOCID", false);
}

// ---------------------------------------------------------------- D. automatic values

void TnCamposAfastamento::ConfigurarAutoValor(TnField* campo) {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.EmEdicao()) return;
  const std::string sender = campo ? campo->Nome() : std::string();
  const int codigo = InteiroDaLinha(ds, "CODIGOSIT");
  const bool encontrada = codigo != 0 && !PegarTipoSituacao(codigo).empty();
  if (Eh(sender, "CODIGOSIT") && encontrada) {
    const std::string sefip = Texto(PegarValorSituacao(codigo, "TIPOAFASTSEFIP"));
    if (sefip == "O1" || sefip == "P1")
      ds.FieldByName("DIASLICMEDICA").DefinirValor(TnValor(15));
    else
      Limpar(ds.FieldByName("DIASLICMEDICA"));
  }
  std::string tipo, avos;
  if (encontrada) {
    tipo = PegarTipoSituacao(codigo);
    avos = Texto(PegarValorSituacao(codigo, "AVOSUP15DIAS13"));
  }
  // The defaults first: the two weeks below then give their end.
  if ((Eh(sender, "TIPOPRORROG") && (tipo == "26" || tipo == "28")) || Eh(sender, "DATAAFAST") ||
      Eh(sender, "DATAPARTO"))
    AtualizarDatasPadrao();
  if (!dm_.SemForm() && tipo == "37") ds.FieldByName("DIASAFAST").DefinirValor(TnValor(kDiasAborto));
  // Proposed once the situation is known: a new row's empty one would
  // otherwise always start as "Não".
  TnField& perde13 = ds.FieldByName("PERDE13");
  if (Nulo(perde13) && encontrada) {
    const bool semHoras = Nulo(ds.FieldByName("HORAAFAST")) && Nulo(ds.FieldByName("QTDEHORAFALTA")) &&
                          Nulo(ds.FieldByName("HORATERMINO"));
    perde13.DefinirValor(TnValor(Em(tipo, kTiposAusencia) && avos == "0" && semHoras ? "1" : "0"));
  }
  for (const char* c : {"PERDEDSR", "PERDEFERIAS", "PERDEVALETRANSP"})
    if (Nulo(ds.FieldByName(c))) ds.FieldByName(c).DefinirValor(TnValor("0"));
  for (const char* c : {"DIASPRORROGCONTREXP", "TIPOPRORROG"})
    if (Nulo(ds.FieldByName(c))) ds.FieldByName(c).DefinirValor(TnValor(0));
  ds.FieldByName("ORIGEMDADO").DefinirValor(TnValor(2));
  ds.FieldByName("DATAHORALCTO").DefinirValor(TnValor(TnDataHora::Agora()));
}

// ---------------------------------------------------------------- E. the default ends

void TnCamposAfastamento::AtualizarDatasPadrao() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.EmEdicao()) return;
  const int codigo = InteiroDaLinha(ds, "CODIGOSIT");
  const std::string tipo = PegarTipoSituacao(codigo);
  TnField& termino = ds.FieldByName("DATATERMINO");
  TnField& previsao = ds.FieldByName("DATAPREVTERMINO");
  Limpar(termino);
  Limpar(previsao);
  const TnData inicio = DataDaLinha(ds, "DATAAFAST");
  const std::string flag = TextoDaLinha(ds, "ENVIARDATATERMINOESOCIAL");
  TnData x;
  if (!inicio.EhZero()) {
    if (tipo == "26" || tipo == "28") x = inicio.SomarDias(PegarDiasProrrogacao(InteiroDaLinha(ds, "TIPOPRORROG")) - 1);
    if (!tipo.empty()) {
      const int dias = InteiroOuZero(PegarValorSituacao(codigo, "DIASAFASTAMENTO"));
      if (dias > 0) x = inicio.SomarDias(dias - 1);
    }
    // A maternity leave reported without its end forecasts the legal length,
    // as the web form proposes it.
    if (x.EhZero() && Em(tipo, kTiposMaternidade) && flag == "2") x = inicio.SomarDias(kDiasLicencaMaternidade - 1);
  }
  if (!x.EhZero()) {
    if (flag == "1") DefinirData(termino, x);
    if (flag == "2") DefinirData(previsao, x);
  }
  AtualizarDiasAfast();
  const bool temEstabilidade = ds.FindField("DATAINICIALESTABIL") != nullptr;
  const bool inserindo = ds.State() == TnDataSetState::dsInsert;
  if (Em(tipo, kTiposMaternidade)) {
    if (dm_.GerarEstabilidade() && inserindo && temEstabilidade) {
      DefinirData(ds.FieldByName("DATAINICIALESTABIL"), DataDaLinha(ds, "DATAPARTO").SomarDias(1));
      LerEstabilidadeSindicato(DataDaLinha(ds, "DATAINICIALESTABIL"));
    }
    TnField& prorrogacao = ds.FieldByName("CODIGOSITPRORROGALICMAT");
    if (PegarValorExternalVar("gProrrogaLicMat") == "1" && InteiroDaLinha(ds, "TIPOPRORROG") > 0) {
      const TnValor sexo =
          PegarValorCampo("FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA", "P.SEXO",
                          "C.CODIGOEMPRESA = :CODIGOEMPRESA AND C.CODIGOFUNCCONTR = :CODIGOFUNCCONTR",
                          TnParametros{{"CODIGOEMPRESA", TnValor(InteiroDaLinha(ds, "CODIGOEMPRESA"))},
                                       {"CODIGOFUNCCONTR", TnValor(InteiroDaLinha(ds, "CODIGOFUNCCONTR"))}});
      TnValor sit;
      if (Texto(sexo) == "1") {
        sit = PegarValorCampo("SITUACAO", "MIN(CODIGOSIT)", "TIPOSIT = :TIPOSIT", TnParametros{{"TIPOSIT", TnValor("28")}});
      } else if (InteiroDaLinha(ds, "TIPOPRORROG") == 6) {
        sit = PegarValorCampo("SITUACAO", "MIN(CODIGOSIT)", "TIPOSIT = :TIPOSIT AND AFASTAMENTOESOCIAL = :MOTIVO",
                              TnParametros{{"TIPOSIT", TnValor("14")}, {"MOTIVO", TnValor(43)}});
        if (!sit.EhNulo() && sit.ComoInteger() == codigo) sit = TnValor();
      } else {
        sit = PegarValorCampo("SITUACAO", "MIN(CODIGOSIT)", "TIPOSIT = :TIPOSIT", TnParametros{{"TIPOSIT", TnValor("26")}});
      }
      if (sit.EhNulo())
        Limpar(prorrogacao);
      else
        prorrogacao.DefinirValor(sit);
    } else {
      Limpar(prorrogacao);
    }
  } else if (!tipo.empty() && temEstabilidade && !Nulo(ds.FieldByName("DATAINICIALESTABIL")) && dm_.GerarEstabilidade() &&
             inserindo) {
    LerEstabilidadeSindicato(DataDaLinha(ds, "DATAINICIALESTABIL"));
  }
}

// The union's stability for the leave from `inicio`: its kind, reason and end.
void TnCamposAfastamento::LerEstabilidadeSindicato(TnData inicio) {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const TnBandeira passivo(passivoEstabilidade_);
  FDadosEstabil = PegarEstabilSindicato(InteiroDaLinha(ds, "CODIGOEMPRESA"), InteiroDaLinha(ds, "CODIGOFUNCCONTR"),
                                        InteiroDaLinha(ds, "CODIGOESTABIL"), InteiroDaLinha(ds, "CODIGOSIT"), inicio);
  if (FDadosEstabil.codigoEstabil > 0) ds.FieldByName("CODIGOESTABIL").DefinirValor(TnValor(FDadosEstabil.codigoEstabil));
  if (FDadosEstabil.codigoMotivo > 0) ds.FieldByName("CODIGOMOTIVO").DefinirValor(TnValor(FDadosEstabil.codigoMotivo));
  DefinirData(ds.FieldByName("DATAFINALESTABIL"), inicio.EhZero() ? TnData() : inicio.SomarDias(FDadosEstabil.dias));
}

// ---------------------------------------------------------------- F. the leave's days

void TnCamposAfastamento::AtualizarDiasAfast() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  // The control is the row's field: it shows the days of the row being typed.
  if (!ds.EmEdicao() || !ds.FindField("DIASAFAST")) return;
  TnField& dias = ds.FieldByName("DIASAFAST");
  const bool silencio = silencioDiasAfast_;
  const TnBandeira escrevendo(silencioDiasAfast_);
  if (!silencio) Limpar(dias);
  if (!UsaDiasAfast()) return;
  const int n = PegarDiasAfastamento(DataDaLinha(ds, "DATAAFAST"), dm_.PegarDataTermino(), InteiroDaLinha(ds, "CODIGOSIT"));
  if (n > 0) dias.DefinirValor(TnValor(n));
}

// The person typed the days: the flagged end follows them.
void TnCamposAfastamento::AoMudarDiasAfast() {
  if (!silencioDiasAfast_) AplicarDiasNoTermino();
}

// The end the leave-days control gives (start + days - 1) in the end the
// option names, the other end cleared; nothing without a start or days.
void TnCamposAfastamento::AplicarDiasNoTermino() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.EmEdicao() || Nulo(ds.FieldByName("DATAAFAST"))) return;
  const int dias = Inteiro(ds.FieldByName("DIASAFAST"));
  if (dias < 1 || !UsaDiasAfast()) return;
  const TnData fim = DataDaLinha(ds, "DATAAFAST").SomarDias(dias - 1);
  const std::string flag = TextoDaLinha(ds, "ENVIARDATATERMINOESOCIAL");
  const TnBandeira escrevendo(silencioDiasAfast_);
  TnField& termino = ds.FieldByName("DATATERMINO");
  TnField& previsao = ds.FieldByName("DATAPREVTERMINO");
  if (flag == "1") {
    Limpar(previsao);
    DefinirData(termino, fim);
  } else if (flag == "2") {
    Limpar(termino);
    DefinirData(previsao, fim);
  } else {
    Limpar(termino);
    Limpar(previsao);
  }
  AtualizarDiasAfast();
}

// ---------------------------------------------------------------- G. stability

void TnCamposAfastamento::SugerirEstabilidade() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.EmEdicao() || !ds.FindField("DATAINICIALESTABIL")) return;
  const std::string tipo = PegarTipoSituacao(InteiroDaLinha(ds, "CODIGOSIT"));
  const bool gera = dm_.GerarEstabilidade();
  TnData inicio;
  if (Em(tipo, kTiposMaternidade) && gera) {
    inicio = DataDaLinha(ds, "DATAPARTO").SomarDias(1);
  } else {
    const TnData fim = dm_.PegarDataTermino();
    if (!fim.EhZero()) inicio = fim.SomarDias(1);
  }
  const TnBandeira passivo(passivoEstabilidade_);
  DefinirData(ds.FieldByName("DATAINICIALESTABIL"), inicio);
  DefinirData(ds.FieldByName("DATAFINALESTABIL"), inicio);
  if (!gera || inicio.EhZero()) return;
  int dias = PegarEstabilSindicato(InteiroDaLinha(ds, "CODIGOEMPRESA"), InteiroDaLinha(ds, "CODIGOFUNCCONTR"),
                                   InteiroDaLinha(ds, "CODIGOESTABIL"), InteiroDaLinha(ds, "CODIGOSIT"), inicio)
                 .dias;
  if (dias < 1) dias = PegarDiasEstabilidade(InteiroDaLinha(ds, "CODIGOESTABIL")).value_or(0);
  DefinirData(ds.FieldByName("DATAFINALESTABIL"), inicio.SomarDias(dias));
}

void TnCamposAfastamento::MarcarAlteracaoEstabilidade() {
  if (!FAlterouEstabilidade) return;
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.EmEdicao()) ds.Edit();
  TnField& obs = ds.FieldByName("OBSERV");
  std::string texto = Texto(obs);
  while (!texto.empty() && texto.back() == ' ') texto.pop_back();
  while (!texto.empty() && texto.front() == ' ') texto.erase(texto.begin());
  obs.DefinirValor(TnValor(texto + " "));
}

void TnCamposAfastamento::SairDataInicialEstabil() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  TnField& inicioCampo = ds.FieldByName("DATAINICIALESTABIL");
  if (Nulo(inicioCampo)) return;
  const TnData d = inicioCampo.ComoData();
  const TnBandeira passivo(passivoEstabilidade_);
  const int empresa = InteiroDaLinha(ds, "CODIGOEMPRESA"), contrato = InteiroDaLinha(ds, "CODIGOFUNCCONTR");
  const int sit = InteiroDaLinha(ds, "CODIGOSIT");
  if (InteiroDaLinha(ds, "CODIGOESTABIL") == 0 && ds.EmEdicao()) {
    FDadosEstabil = PegarEstabilSindicato(empresa, contrato, 0, sit, d);
    if (FDadosEstabil.codigoEstabil > 0) {
      ds.FieldByName("CODIGOESTABIL").DefinirValor(TnValor(FDadosEstabil.codigoEstabil));
      ds.FieldByName("CODIGOMOTIVO").DefinirValor(TnValor(FDadosEstabil.codigoMotivo));
    }
  }
  const int e = InteiroDaLinha(ds, "CODIGOESTABIL");
  if (e <= 0 || !ds.EmEdicao()) return;
  TnEstabilSind sind;
  if (dm_.GerarEstabilidade()) {
    sind = PegarEstabilSindicato(empresa, contrato, e, sit, d);
    if (sind.dias > 0) DefinirData(ds.FieldByName("DATAFINALESTABIL"), d.SomarDias(sind.dias));
  }
  if (sind.dias < 1)
    if (const std::optional<int> cache = PegarDiasEstabilidade(e))
      DefinirData(ds.FieldByName("DATAFINALESTABIL"), *cache < 1 ? d : d.SomarDias(*cache - 1));
  MarcarAlteracaoEstabilidade();
  DefinirData(inicioCampo, d);
}

void TnCamposAfastamento::SairCodigoEstabil() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.EmEdicao()) return;
  const int a = InteiroDaLinha(ds, "CODIGOESTABIL");
  const TnData inicio = DataDaLinha(ds, "DATAINICIALESTABIL");
  const bool gera = dm_.GerarEstabilidade();
  const TnBandeira passivo(passivoEstabilidade_);
  TnEstabilSind sind;
  int diasCache = 0;
  if (a > 0) {
    if (gera) {
      sind = PegarEstabilSindicato(InteiroDaLinha(ds, "CODIGOEMPRESA"), InteiroDaLinha(ds, "CODIGOFUNCCONTR"), a,
                                   InteiroDaLinha(ds, "CODIGOSIT"), inicio);
      if (InteiroDaLinha(ds, "CODIGOMOTIVO") == 0 && sind.codigoMotivo > 0)
        ds.FieldByName("CODIGOMOTIVO").DefinirValor(TnValor(sind.codigoMotivo));
    }
    if (sind.dias < 1) diasCache = PegarDiasEstabilidade(a).value_or(0);
  }
  TnField& final = ds.FieldByName("DATAFINALESTABIL");
  if (sind.dias > 0 && gera)
    DefinirData(final, inicio.EhZero() ? TnData() : inicio.SomarDias(sind.dias));
  else if (diasCache > 0)
    DefinirData(final, inicio.EhZero() ? TnData() : inicio.SomarDias(diasCache - 1));
  else
    DefinirData(final, inicio);
  if (a > 0) {
    MarcarAlteracaoEstabilidade();
    ds.FieldByName("CODIGOESTABIL").DefinirValor(TnValor(a));
  }
}

// ---------------------------------------------------------------- H, I, J. leaving a field

void TnCamposAfastamento::SairEnviarDataTermino() {
  ConfigurarCampo(&dm_.nClientDataSet().FieldByName("ENVIARDATATERMINOESOCIAL"));
  AplicarDiasNoTermino();
}

void TnCamposAfastamento::SairDataTermino(TnField& campo) {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const std::string flag = TextoDaLinha(ds, "ENVIARDATATERMINOESOCIAL");
  const bool confere = (Eh(campo.Nome(), "DATATERMINO") && flag == "1") || (Eh(campo.Nome(), "DATAPREVTERMINO") && flag == "2");
  const bool mudou = ds.State() == TnDataSetState::dsInsert ||
                     (ds.State() == TnDataSetState::dsEdit && !(campo.OldValue() == campo.Valor()));
  if (confere && !Nulo(campo) && mudou) {
    AtualizarDiasAfast();
    const int codigo = InteiroDaLinha(ds, "CODIGOSIT");
    const int dias = DiasEntre(DataDaLinha(ds, "DATAAFAST"), campo.ComoData());
    if ((codigo == 3 || codigo == 4) && dias + DiasAfastAuxDoencaMes() + 1 <= 15) nShowMessage(kMsgAfastamentoAte15Dias);
  }
  if (!passivoEstabilidade_ && ds.FindField("DATAINICIALESTABIL") && dm_.EstadoCampo("DATAINICIALESTABIL").enabled) {
    FAlterouEstabilidade = false;
    SugerirEstabilidade();
  }
}

void TnCamposAfastamento::SairDiasLicMedica() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (ds.EmEdicao()) {
    const TnValores contrato{TnValor(InteiroDaLinha(ds, "CODIGOEMPRESA")), TnValor(InteiroDaLinha(ds, "CODIGOFUNCCONTR"))};
    if (cTipoContrato_)
      RefreshSQL(*cTipoContrato_, contrato);
    else
      cTipoContrato_ = ExecutarSQL(TnRuvSQLAfastamentos::GetSQLTipoContratoFuncionario(), contrato);
    const std::string tipo = cTipoContrato_->IsEmpty() ? std::string() : Texto(cTipoContrato_->FieldByName("TIPOCONTR"));
    const int dias = InteiroDaLinha(ds, "DIASLICMEDICA");
    const bool diretor = Em(tipo, kTiposContratoDiretor);
    // Only a confirmation: "Não" refuses nothing, the person types the days again.
    if (!diretor && dias > 15)
      nMessageDlg(kPerguntaLicMedica15Dias, TnTipoDialogo::Confirmacao, {"Sim", "Não"});
    else if (diretor && dias > 0)
      nMessageDlg(kPerguntaLicMedicaDiretor, TnTipoDialogo::Confirmacao, {"Sim", "Não"});
  }
  dm_.ChecarConfigurarCampo(ds.FieldByName("DIASLICMEDICA"));
}

int TnCamposAfastamento::DiasAfastAuxDoencaMes() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const TnData inicio = DataDaLinha(ds, "DATAAFAST");
  const TnData fim = dm_.PegarDataTermino();
  const std::string flag = TextoDaLinha(ds, "ENVIARDATATERMINOESOCIAL");
  const int tipo = ComoNumero(PegarTipoSituacao(InteiroDaLinha(ds, "CODIGOSIT")));
  if (inicio.EhZero() || fim.EhZero() || DiasEntre(inicio, fim) >= 15 || (tipo != 3 && tipo != 4)) return 0;
  const TnData primeiro = inicio.InicioDoMes();
  const char* coluna = flag == "2" ? "A.DATAPREVTERMINO" : "A.DATATERMINO";
  auto outros = ExecutarSQL(std::string("SELECT A.DATAAFAST, A.SEQ, ") + coluna +
                                " AS FIM FROM AFASTAMENTO A JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT "
                                "WHERE A.CODIGOEMPRESA = :CODIGOEMPRESA AND A.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
                                "AND S.TIPOSIT = '10' AND A.DATAAFAST >= :PRIMEIRO AND A.DATAAFAST <= :ULTIMO",
                            TnParametros{{"CODIGOEMPRESA", TnValor(InteiroDaLinha(ds, "CODIGOEMPRESA"))},
                                         {"CODIGOFUNCCONTR", TnValor(InteiroDaLinha(ds, "CODIGOFUNCCONTR"))},
                                         {"PRIMEIRO", TnValor(primeiro)},
                                         {"ULTIMO", TnValor(inicio.FimDoMes())}});
  int soma = 0;
  for (outros->First(); !outros->Eof(); outros->Next()) {
    const TnData outroInicio = DataDe(outros->FieldByName("DATAAFAST"));
    if (outroInicio == inicio && Inteiro(outros->FieldByName("SEQ")) == InteiroDaLinha(ds, "SEQ")) continue;
    const TnData outroFim = DataDe(outros->FieldByName("FIM"));
    if (outroFim.EhZero() || outroFim < primeiro) continue;
    soma += DiasEntre(std::max(outroInicio, primeiro), outroFim) + 1;
  }
  return soma;
}

// ---------------------------------------------------------------- the field events

void TnCamposAfastamento::AoMudar(TnField& campo) {
  if (dm_.Cloud() || EhCloud()) return;
  const std::string& nome = campo.Nome();
  if (Eh(nome, "DIASAFAST")) {
    if (!dm_.Importacao()) AoMudarDiasAfast();
  } else if (Eh(nome, "TIPOPRORROG") || Eh(nome, "PERDEVALETRANSP")) {
    // The person's choice, not the module's own zero for an empty kind.
    if (Eh(campoAtivo_, nome)) dm_.ChecarConfigurarCampo(campo);
  } else if (Eh(nome, "ORIGEMRETIFICACAO")) {
    dm_.ConfigurarCampo(&campo);
  } else if (Eh(nome, "DATAINICIALESTABIL") || Eh(nome, "CODIGOESTABIL") || Eh(nome, "DATAFINALESTABIL") ||
             Eh(nome, "CODIGOMOTIVO")) {
    FAlterouEstabilidade = !dm_.Importacao() && !passivoEstabilidade_ && Eh(campoAtivo_, nome);
  }
}

void TnCamposAfastamento::AoEntrar(TnField& campo) {
  campoAtivo_ = campo.Nome();
  if (dm_.Cloud() || EhCloud()) return;
  if (Eh(campo.Nome(), "DATAINICIALESTABIL")) SugerirEstabilidade();
}

void TnCamposAfastamento::AoSair(TnField& campo) {
  campoAtivo_.clear();
  if (dm_.Cloud() || EhCloud()) return;
  TnClientDataSet& ds = dm_.nClientDataSet();
  const std::string& nome = campo.Nome();
  if (Eh(nome, "CODIGOSIT")) {
    // The situation's defaults first, then its own values (the medical days,
    // the two weeks of a type "37" leave with the end they give).
    dm_.ChecarConfigurarCampo(campo);
    dm_.ChecarConfigurarAutoValor(campo);
    dm_.EdEnabledField("DIASAFAST", UsaDiasAfast() && (dm_.EstadoCampo("DATATERMINO").enabled || dm_.EstadoCampo("DATAPREVTERMINO").enabled));
  } else if (Eh(nome, "DATAAFAST")) {
    dm_.ChecarConfigurarAutoValor(campo);
  } else if (Eh(nome, "DATAPARTO")) {
    dm_.ChecarConfigurarCampo(campo);
    dm_.ChecarConfigurarAutoValor(campo);
  } else if (Eh(nome, "ENVIARDATATERMINOESOCIAL")) {
    SairEnviarDataTermino();
  } else if (Eh(nome, "DATATERMINO") || Eh(nome, "DATAPREVTERMINO")) {
    SairDataTermino(campo);
  } else if (Eh(nome, "DIASLICMEDICA")) {
    SairDiasLicMedica();
  } else if (Eh(nome, "DATAINICIALESTABIL")) {
    SairDataInicialEstabil();
  } else if (Eh(nome, "CODIGOESTABIL")) {
    SairCodigoEstabil();
  } else if (Eh(nome, "CODIGOMOTIVO") || Eh(nome, "DATAFINALESTABIL")) {
    if (!ds.EmEdicao() && !FAlterouEstabilidade) return;
    const TnValor valor = campo.Valor();
    const bool preenchido = Eh(nome, "CODIGOMOTIVO") ? Inteiro(campo) > 0 : !DataDe(campo).EhZero();
    if (!preenchido) return;
    MarcarAlteracaoEstabilidade();
    const TnBandeira passivo(passivoEstabilidade_);
    campo.DefinirValor(valor);
  }
}

}  // namespace corvane

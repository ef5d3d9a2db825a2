#include "nRuvDMFuncLocalOutraEmp_U.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <span>
#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMCDSDataInicial_U.h"
#include "nRuvDMFuncLocal_U.h"
#include "nRuvDMFuncOutraEmp_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialEventoS2206_U.h"
#include "platform/bookkeeping/nESocialLabelStatus_U.h"
#include "platform/framework/datasets/nCursorCompartilhado_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nSincroDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFolhaForaTavirel_U.h"
#include "platform/payroll/rules/nFuncoesConsultaFolha_U.h"
#include "platform/payroll/rules/nSituacaoContrato_U.h"
#include "corvane/registries/company/nRuvDMCategMinReg_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosFuncLocalOutraEmp{.categoria = menu::kHistoricos,
                                                .caption = "Locais/Filiais/Tomadores de Serviço",
                                                .ordem = 60,
                                                .tabela = "FUNCLOCAL",
                                                .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATATRANSF"};

constexpr const char* kClasseLocais = "TnRuvDMFuncLocal";
constexpr const char* kClasseTomadores = "TnRuvDMFuncOutraEmp";
// The instances the screen opens of them.
constexpr const char* kSufixoHistoricos = "Sinc";
constexpr const char* kChaveLocais = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATATRANSF";
constexpr const char* kChaveTomadores = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL";
constexpr const char* kPaginaLocais = "Locais / Filiais";
constexpr const char* kPaginaTomadores = "Tomadores de Serviço";

// The screen's fields, in the order the parts are checked in.
struct TnCampoTela {
  const char* nome;
  TnDefTipo tipo;
};
const TnCampoTela kCamposTela[] = {
    {"CODIGOEMPRESA", {TnTipoCampo::SmallInt}},  {"CODIGOFUNCCONTR", {TnTipoCampo::Integer}},
    {"DATATRANSF", {TnTipoCampo::Date}},         {"CODIGOESTAB", {TnTipoCampo::SmallInt}},
    {"CLASSIFORGAN", {TnTipoCampo::String, 20}}, {"CODIGOMOTIVO", {TnTipoCampo::SmallInt}},
    {kCampoCategoriaMinReg, {TnTipoCampo::SmallInt}},
    {"LIVROREG", {TnTipoCampo::SmallInt}},       {"FOLHALIVROREG", {TnTipoCampo::SmallInt}},
    {"FICHAREG", {TnTipoCampo::Integer}},        {"DATAHORACADAST", {TnTipoCampo::TimeStamp}},
    {"TIPOADMRAIS", {TnTipoCampo::SmallInt}},    {"TIPOADMCAGED", {TnTipoCampo::String, 2}},
    {"TIPOTRANSF", {TnTipoCampo::SmallInt}},     {"INDICATADM", {TnTipoCampo::SmallInt}},
    {"NUMEROPROCESSO", {TnTipoCampo::String, 20}}, {"TIPOADM", {TnTipoCampo::SmallInt}},
    {"TIPOAFASTSEFIP", {TnTipoCampo::String, 2}}, {"TIPOAFASTRAIS", {TnTipoCampo::String, 2}},
    {"TIPOAFASTCAGED", {TnTipoCampo::String, 2}}, {"DATAFINAL", {TnTipoCampo::Date}},
    {"CODIGOOUTEMP", {TnTipoCampo::Integer}},    {"CODIGOCENTROCUSTO", {TnTipoCampo::LargeInt}},
    {"CODIGOMOTIVOOUTRAEMP", {TnTipoCampo::SmallInt}},
};

// A screen field and the history column it is written to.
struct TnCopia {
  const char* tela;
  const char* historico;
};
// The location part, key included (the taker part's key is the same but
// for its start column).
constexpr TnCopia kCopiaLocal[] = {
    {"CODIGOEMPRESA", "CODIGOEMPRESA"},   {"CODIGOFUNCCONTR", "CODIGOFUNCCONTR"},
    {"DATATRANSF", "DATATRANSF"},         {"CODIGOESTAB", "CODIGOESTAB"},
    {"CLASSIFORGAN", "CLASSIFORGAN"},     {"CODIGOMOTIVO", "CODIGOMOTIVO"},
    {"LIVROREG", "LIVROREG"},             {"FOLHALIVROREG", "FOLHALIVROREG"},
    {"FICHAREG", "FICHAREG"},             {"DATAHORACADAST", "DATAHORACADAST"},
    {"TIPOADMRAIS", "TIPOADMRAIS"},       {"TIPOADMCAGED", "TIPOADMCAGED"},
    {"INDICATADM", "INDICATADM"},         {"NUMEROPROCESSO", "NUMEROPROCESSO"},
    {"TIPOADM", "TIPOADM"},               {"TIPOAFASTSEFIP", "TIPOAFASTSEFIP"},
    {"TIPOTRANSF", "TIPOTRANSF"},         {"TIPOAFASTRAIS", "TIPOAFASTRAIS"},
    {"TIPOAFASTCAGED", "TIPOAFASTCAGED"},
};
// The taker part; its cost centre last, after the taker whose default it
// would otherwise take.
constexpr TnCopia kCopiaTomador[] = {
    {"CODIGOEMPRESA", "CODIGOEMPRESA"}, {"CODIGOFUNCCONTR", "CODIGOFUNCCONTR"},
    {"DATATRANSF", "DATAINICIAL"},      {"DATAFINAL", "DATAFINAL"},
    {"CODIGOOUTEMP", "CODIGOOUTEMP"},   {"CODIGOMOTIVOOUTRAEMP", "CODIGOMOTIVO"},
    {"CODIGOCENTROCUSTO", "CODIGOCENTROCUSTO"},
};
constexpr const char* kCamposLimparLocal[] = {
    "CODIGOESTAB", "CLASSIFORGAN",   "CODIGOMOTIVO", "LIVROREG",       "FOLHALIVROREG",  "FICHAREG",
    "DATAHORACADAST", "TIPOADMRAIS", "TIPOADMCAGED", "INDICATADM",     "NUMEROPROCESSO", "TIPOADM",
    "TIPOAFASTSEFIP", "TIPOTRANSF",  "TIPOAFASTRAIS", "TIPOAFASTCAGED", kCampoCategoriaMinReg};
constexpr const char* kCamposLimparTomador[] = {"DATAFINAL", "CODIGOOUTEMP", "CODIGOCENTROCUSTO",
                                                "CODIGOMOTIVOOUTRAEMP"};
constexpr const char* kCamposTomador[] = {"DATAFINAL", "CODIGOOUTEMP", "CODIGOMOTIVOOUTRAEMP", "CODIGOCENTROCUSTO"};
// Shown in bold: what a filled part must have.
constexpr const char* kCamposNegrito[] = {"CODIGOESTAB", "CLASSIFORGAN", "CODIGOMOTIVO", "DATAHORACADAST",
                                          "TIPOADMRAIS", "TIPOADMCAGED", "INDICATADM",   "TIPOADM",
                                          "TIPOTRANSF",  "CODIGOOUTEMP", "DATAFINAL",    "CODIGOMOTIVOOUTRAEMP"};
constexpr const char* kCamposLivro[] = {"LIVROREG", "FOLHALIVROREG", "FICHAREG", "DATAHORACADAST"};
constexpr const char* kCamposAfastamento[] = {"TIPOAFASTSEFIP", "TIPOAFASTRAIS", "TIPOAFASTCAGED"};

constexpr int kRaisPrimeiroEmprego = 1;
constexpr int kRaisReemprego = 2;
constexpr int kCategoriaDomestico = 104;
constexpr int kTipoAdmDomestico = 5;

template <std::size_t N>
bool Contem(const char* const (&lista)[N], std::string_view nome) {
  return std::any_of(std::begin(lista), std::end(lista), [&](const char* c) { return IguaisSemCaixa(c, nome); });
}

bool Vazio(const TnField& f) {
  if (f.EhNulo()) return true;
  const TnTipoCampo t = f.Tipo().tipo;
  return (t == TnTipoCampo::String || t == TnTipoCampo::FixedChar) && ApararEspacos(f.ComoString()).empty();
}

void Copiar(const TnField& de, TnField& para) {
  if (de.EhNulo()) para.Clear();
  else para.DefinirValor(de.Valor());
}

std::string Chave(const TnValor& empresa, const TnValor& contrato, const TnValor& data) {
  return empresa.ComoString() + "|" + contrato.ComoString() + "|" + (data.EhNulo() ? "" : data.ComoData().ParaTextoISO());
}

TnDMClientDataSet* Instancia(const std::string& nome) {
  if (nome.empty()) return nullptr;
  return dynamic_cast<TnDMClientDataSet*>(FindGlobalDataModule(nome));
}

void ConfirmarHistorico(TnDMClientDataSet* m) {
  if (!m) return;
  m->nProvider().ConfirmarPendentes();
  m->nProvider().AdiarConfirmacao = false;
}

// A part into its history: the row of the date appended or edited with the
// part's fields, or deleted when the part was emptied. The workplace
// history numbers the registration card, which comes back to the screen.
void EscreverParte(TnClientDataSet& ds, TnDMClientDataSet* m, std::span<const TnCopia> copia, bool gravado,
                   bool preenchido) {
  if (!m) return;
  TnClientDataSet& h = m->nClientDataSet();
  if (!preenchido) {
    if (gravado) h.Delete();
    return;
  }
  if (gravado) h.Edit();
  else h.Append();
  for (const TnCopia& c : copia) Copiar(ds.FieldByName(c.tela), h.FieldByName(c.historico));
  h.FieldByName("ORIGEMDADO").DefinirValor(std::int16_t{kOrigemDigitado});
  h.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
  h.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  h.Post();
  if (const TnField* ficha = h.FindField("FICHAREG"); ficha && !(ficha->Valor() == ds.FieldByName("FICHAREG").Valor()))
    for (const char* c : {"LIVROREG", "FOLHALIVROREG", "FICHAREG"}) Copiar(h.FieldByName(c), ds.FieldByName(c));
}

}  // namespace

// The screen's rows come from the two histories, not from a statement.
class TnRuvDMFuncLocalOutraEmp::TnFonte : public ITnFonteDataSet {
 public:
  explicit TnFonte(TnRuvDMFuncLocalOutraEmp& dm) : dm_(dm) {}
  void Carregar(TnClientDataSet& destino) override { dm_.PreencherLinhas(destino); }
  std::optional<TnValores> RecarregarRegistro(const TnClientDataSet& ds) override { return ds.ValoresLinha(); }

 private:
  TnRuvDMFuncLocalOutraEmp& dm_;
};

TnRuvDMFuncLocalOutraEmp::TnRuvDMFuncLocalOutraEmp() : fonte_(std::make_unique<TnFonte>(*this)) {}
TnRuvDMFuncLocalOutraEmp::~TnRuvDMFuncLocalOutraEmp() { nClientDataSet().DefinirFonte(nullptr); }

TnDMClientDataSet* TnRuvDMFuncLocalOutraEmp::ModuloLocais() const { return Instancia(locais_); }
TnDMClientDataSet* TnRuvDMFuncLocalOutraEmp::ModuloTomadores() const { return Instancia(tomadores_); }

// Past the last row (or on none) the row's values are null.
bool TnRuvDMFuncLocalOutraEmp::TemLinha() const {
  const TnClientDataSet& ds = nClientDataSet();
  return ds.EmEdicao() || (ds.Active() && !ds.Eof() && !ds.IsEmpty());
}

TnValor TnRuvDMFuncLocalOutraEmp::Empresa() const {
  return TemLinha() ? nClientDataSet().FieldByName("CODIGOEMPRESA").Valor() : TnValor();
}
TnValor TnRuvDMFuncLocalOutraEmp::Contrato() const {
  return TemLinha() ? nClientDataSet().FieldByName("CODIGOFUNCCONTR").Valor() : TnValor();
}
TnData TnRuvDMFuncLocalOutraEmp::DataTransf() const {
  if (!TemLinha()) return TnData();
  const TnField& f = nClientDataSet().FieldByName("DATATRANSF");
  return f.EhNulo() ? TnData() : f.ComoData();
}

// A part is filled when both its main fields are, empty when neither is.
bool TnRuvDMFuncLocalOutraEmp::LocalPreenchido() const {
  const TnClientDataSet& ds = nClientDataSet();
  return !Vazio(ds.FieldByName("CODIGOESTAB")) && !Vazio(ds.FieldByName("CLASSIFORGAN"));
}
bool TnRuvDMFuncLocalOutraEmp::LocalVazio() const {
  const TnClientDataSet& ds = nClientDataSet();
  return Vazio(ds.FieldByName("CODIGOESTAB")) && Vazio(ds.FieldByName("CLASSIFORGAN"));
}
bool TnRuvDMFuncLocalOutraEmp::TomadorPreenchido() const {
  const TnClientDataSet& ds = nClientDataSet();
  return UtilizaRateioEmpresa() && !Vazio(ds.FieldByName("DATAFINAL")) && !Vazio(ds.FieldByName("CODIGOOUTEMP"));
}
bool TnRuvDMFuncLocalOutraEmp::TomadorVazio() const {
  const TnClientDataSet& ds = nClientDataSet();
  return !UtilizaRateioEmpresa() || (Vazio(ds.FieldByName("DATAFINAL")) && Vazio(ds.FieldByName("CODIGOOUTEMP")));
}

bool TnRuvDMFuncLocalOutraEmp::TemLocalGravado() const {
  TnDMClientDataSet* m = ModuloLocais();
  if (!m || Empresa().EhNulo() || Contrato().EhNulo() || DataTransf().EhZero()) return false;
  return !m->nClientDataSet().Lookup(kChaveLocais, {Empresa(), Contrato(), TnValor(DataTransf())}, "CODIGOESTAB").empty();
}

bool TnRuvDMFuncLocalOutraEmp::Editavel() const {
  const TnDataSetState estado = nClientDataSet().State();
  return estado == TnDataSetState::dsInsert || (estado == TnDataSetState::dsEdit && !TemLocalGravado());
}

bool TnRuvDMFuncLocalOutraEmp::PosicionarLocal() const {
  TnDMClientDataSet* m = ModuloLocais();
  return m && m->nClientDataSet().Locate(kChaveLocais, {Empresa(), Contrato(), TnValor(DataTransf())});
}

bool TnRuvDMFuncLocalOutraEmp::PosicionarTomador() const {
  TnDMClientDataSet* m = ModuloTomadores();
  return m && m->nClientDataSet().Locate(kChaveTomadores, {Empresa(), Contrato(), TnValor(DataTransf())});
}

// ---------------------------------------------------------------- creation and configuration

void TnRuvDMFuncLocalOutraEmp::DataModuleCreate() {
  TnRuvDMCadBase::DataModuleCreate();
  gravaBanco_ = true;
}

// The rows are the screen's own: nothing of them is applied to a table.
void TnRuvDMFuncLocalOutraEmp::AntesConfigurar() {
  TnRuvDMCadBase::AntesConfigurar();
  sincHistorico_ = utilizaRateio_ = -1;
  TnClientDataSet& ds = nClientDataSet();
  ds.DefinirFonte(fonte_.get());
  ds.SetnLogChanges(false);
  if (ds.FieldCount() > 0) return;
  for (const TnCampoTela& c : kCamposTela) {
    TnField& f = ds.AdicionarCampo(c.nome, c.tipo);
    if (IguaisSemCaixa(c.nome, kCampoCategoriaMinReg)) f.ProviderFlags.inUpdate = false;
  }
}

void TnRuvDMFuncLocalOutraEmp::ConfigurarTabela() {
  TnRuvDMCadBase::ConfigurarTabela();
  sincHistorico_ = ApararEspacos(PegarValorExternalVar("gUtilSincHist")) == "1" ? 1 : 0;
  utilizaRateio_ = UtilizaRateio() ? 1 : 0;
}

void TnRuvDMFuncLocalOutraEmp::DepoisConfigurar() {
  TnRuvDMCadBase::DepoisConfigurar();
  for (const char* c : kCamposNegrito) {
    GetDefinicao(c).SetRequired(false);
    nClientDataSet().FieldByName(c).Required = false;
  }
  // A saved row's date can be typed again: the save offers a new row of it.
  GetDefinicao("DATATRANSF").SetPodeAlterarChave(true);
  for (const TnCopia& c : kCopiaLocal)
    if (!IguaisSemCaixa(c.tela, "CODIGOEMPRESA") && !IguaisSemCaixa(c.tela, "CODIGOFUNCCONTR") &&
        !IguaisSemCaixa(c.tela, "DATATRANSF"))
      GetDefinicao(c.tela).SetNomePage(kPaginaLocais);
  GetDefinicao(kCampoCategoriaMinReg).SetNomePage(kPaginaLocais);
  for (const char* c : kCamposTomador) {
    GetDefinicao(c).SetNomePage(kPaginaTomadores);
    EdVisibleField(c, UtilizaRateioEmpresa());
  }
  for (const char* c : kCamposAfastamento) EdVisibleField(c, false);
  // The taker's default cost centre follows the taker typed.
  GetDefinicao("CODIGOCENTROCUSTO").SetForcarValor(true);
  ConfigurarCampoCategoriaMinReg(*this);
  statusEsocial_ = std::make_unique<TneSocialLabelStatus>(*this, "DATATRANSF");
  AbrirHistoricos();
  nClientDataSet().DisableControls();
  CarregarDados();
  nClientDataSet().EnableControls();
  HabilitarAcaoeSocial();
}

// The two histories, in import mode: their own screen's questions and
// checks of the person's typing stay out, their save rules stay in.
void TnRuvDMFuncLocalOutraEmp::AbrirHistoricos() {
  if (ModuloLocais()) return;
  auto abrir = [](const char* classe, const char* indice) {
    auto& dm = dynamic_cast<TnDMClientDataSet&>(PrepararDM(classe, kSufixoHistoricos));
    dm.SetImportacao(true);
    dm.nClientDataSet().SetIndexFieldNames(indice);
    return dm.Nome();
  };
  locais_ = abrir(kClasseLocais, kChaveLocais);
  tomadores_ = abrir(kClasseTomadores, kChaveTomadores);
}

void TnRuvDMFuncLocalOutraEmp::FecharHistoricos() {
  for (std::string* nome : {&locais_, &tomadores_}) {
    if (TnDMClientDataSet* m = Instancia(*nome)) DestruirDM(m);
    nome->clear();
  }
}

void TnRuvDMFuncLocalOutraEmp::DataModuleDestroy() {
  FecharHistoricos();
  DestruirSQL(anterior_);
  DestruirSQL(ultimos_);
  DestruirSQL(periodos_);
  statusEsocial_.reset();
  TnRuvDMCadBase::DataModuleDestroy();
}

void TnRuvDMFuncLocalOutraEmp::Refresh() {
  TnRuvDMCadBase::Refresh();
  if (TnDMClientDataSet* m = ModuloLocais()) m->Refresh();
  if (TnDMClientDataSet* m = ModuloTomadores(); m && UtilizaRateioEmpresa()) m->Refresh();
  CarregarDados();
}

void TnRuvDMFuncLocalOutraEmp::ConfigurarCampo(TnField* campo) {
  TnRuvDMCadBase::ConfigurarCampo(campo);
  if (sincHistorico_ < 0) return;  // before the table is configured
  const bool livroDigitado = ApararEspacos(PegarValorExternalVar("gRegistroInformat")) != "1";
  for (const char* c : kCamposLivro) EdEnabledField(c, livroDigitado);
  ControlarTiposAdmissao();
  PreencherDoAnterior(campo);
  if (UtilizaRateioEmpresa() && !Empresa().EhNulo()) {
    rateioGerencial_ = RateioGerencialEmpresa(Empresa().ComoInteger());
    HabilitarCentroCusto();
  }
  if (!campo) HabilitarAcaoeSocial();
}

void TnRuvDMFuncLocalOutraEmp::HabilitarCentroCusto() { EdEnabledField("CODIGOCENTROCUSTO", rateioGerencial_); }

// The admission kinds are typed only where the row is new to the workplace
// history; the kind of transfer then follows the row before.
void TnRuvDMFuncLocalOutraEmp::ControlarTiposAdmissao() {
  const bool editavel = Editavel();
  EdEnabledField("TIPOADMRAIS", editavel);
  EdEnabledField("TIPOADMCAGED", editavel);
  if (nClientDataSet().State() == TnDataSetState::dsEdit && !TemLocalGravado()) EdEnabledField("TIPOTRANSF", false);
}

void TnRuvDMFuncLocalOutraEmp::HabilitarAcaoeSocial() {
  if (EhHttp() || EhHttpExe()) return;
  SetAcaoGerarTransacaoHabilitada(AcaoeSocialHistoricoHabilitada(nClientDataSet(), "DATATRANSF"));
}

// ---------------------------------------------------------------- loading

void TnRuvDMFuncLocalOutraEmp::PreencherLinhas(TnClientDataSet& destino) const {
  const TnDMClientDataSet* locais = ModuloLocais();
  if (!locais) return;
  const TnDMClientDataSet* tomadores = UtilizaRateioEmpresa() ? ModuloTomadores() : nullptr;
  const TnClientDataSet& l = locais->nClientDataSet();
  auto coluna = [](const TnClientDataSet& ds, const char* nome) { return ds.FieldByName(nome).Indice(); };
  // The taker rows by their key.
  std::map<std::string, int> linhasTomador;
  if (tomadores) {
    const TnClientDataSet& t = tomadores->nClientDataSet();
    for (int r = 0; r < t.RecordCount(); ++r)
      linhasTomador[Chave(t.Valor(r, coluna(t, "CODIGOEMPRESA")), t.Valor(r, coluna(t, "CODIGOFUNCCONTR")),
                          t.Valor(r, coluna(t, "DATAINICIAL")))] = r;
  }
  auto copiarTomador = [&](TnValores& linha, int r) {
    const TnClientDataSet& t = tomadores->nClientDataSet();
    for (const TnCopia& c : kCopiaTomador) linha[destino.FieldByName(c.tela).Indice()] = t.Valor(r, coluna(t, c.historico));
  };
  for (int r = 0; r < l.RecordCount(); ++r) {
    TnValores linha(static_cast<std::size_t>(destino.FieldCount()));
    for (const TnCopia& c : kCopiaLocal) linha[destino.FieldByName(c.tela).Indice()] = l.Valor(r, coluna(l, c.historico));
    auto t = linhasTomador.find(Chave(l.Valor(r, coluna(l, "CODIGOEMPRESA")), l.Valor(r, coluna(l, "CODIGOFUNCCONTR")),
                                      l.Valor(r, coluna(l, "DATATRANSF"))));
    if (t != linhasTomador.end()) {
      copiarTomador(linha, t->second);
      linhasTomador.erase(t);
    }
    destino.AdicionarLinha(linha);
  }
  // An allocation starting on a day without a transfer is a row of its own.
  std::vector<int> soTomador;
  for (const auto& [chave, r] : linhasTomador) soTomador.push_back(r);
  std::sort(soTomador.begin(), soTomador.end());
  for (int r : soTomador) {
    TnValores linha(static_cast<std::size_t>(destino.FieldCount()));
    copiarTomador(linha, r);
    destino.AdicionarLinha(linha);
  }
}

void TnRuvDMFuncLocalOutraEmp::CarregarDados() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active()) return;
  ds.Cancel();
  gravaBanco_ = false;
  struct TnReligar {
    bool& gravaBanco;
    ~TnReligar() { gravaBanco = true; }
  } religar{gravaBanco_};
  ds.Refresh();
  ds.First();
}

// ---------------------------------------------------------------- the row before

void TnRuvDMFuncLocalOutraEmp::PreencherDoAnterior(const TnField* origem) {
  TnClientDataSet& ds = nClientDataSet();
  struct TnTravarIndicativos {
    TnRuvDMFuncLocalOutraEmp& dm;
    ~TnTravarIndicativos() {
      dm.EdEnabledField("INDICATADM", false);
      dm.EdEnabledField("TIPOADM", false);
    }
  } travar{*this};
  if (!ds.Active() || (ds.IsEmpty() && !ds.EmEdicao()) || Empresa().EhNulo() || Contrato().EhNulo() ||
      DataTransf().EhZero())
    return;
  const bool editavel = Editavel();
  // A fill for the whole dataset is a browse.
  const bool digitando = ds.EmEdicao() && origem != nullptr;
  AbrirOuAtualizar(anterior_, kSQLFuncLocal05,
                   {{"CODIGOEMPRESA", Empresa()}, {"CODIGOFUNCCONTR", Contrato()}, {"DATATRANSF", DataTransf()}});
  const TnClientDataSet* anterior = anterior_->IsEmpty() ? nullptr : anterior_.get();
  const TnValor estab = ds.FieldByName("CODIGOESTAB").Valor();
  auto definir = [&](const char* campo, const std::optional<TnValor>& v) {
    if (!v) return;
    if (v->EhNulo()) ds.FieldByName(campo).Clear();
    else ds.FieldByName(campo).DefinirValor(*v);
  };
  ConfigurarActionForm({TnActBtnForm::Excluir}, anterior != nullptr);
  if (!anterior) {
    ControlarCategoria();
    if (editavel) {
      EdEnabledField("TIPOADMRAIS", true);
      EdEnabledField("TIPOADMCAGED", true);
      if (ds.EmEdicao()) {
        for (const char* c : kCamposAfastamento) ds.FieldByName(c).Clear();
        if (!estab.EhNulo()) ds.FieldByName("TIPOTRANSF").DefinirValor(std::int16_t{kTransfFilial});
      }
    } else {
      AbrirOuAtualizar(ultimos_, kSQLFuncLocal03, {{"CODIGOEMPRESA", Empresa()}, {"CODIGOFUNCCONTR", Contrato()}});
      const bool primeira = ultimos_->RecordCount() < 2;
      EdEnabledField("TIPOADMRAIS", primeira);
      EdEnabledField("TIPOADMCAGED", primeira);
    }
    return;
  }
  const bool mesma = MesmaFilialDoAnterior(anterior, estab);
  if (mesma && editavel) EdEnabledField(kCampoCategoriaMinReg, false);
  else ControlarCategoria();
  if (digitando)
    for (const char* c : {"INDICATADM", "TIPOADM"}) definir(c, anterior->FieldByName(c).Valor());
  if (mesma) {
    if (digitando)
      for (const char* c : kCamposLocalMesmaFilial) definir(c, ValorDoLocalAnterior(anterior, estab, c));
    else
      ControlarTiposAdmissao();
    return;
  }
  if (digitando) {
    if (estab.EhNulo()) {
      for (const char* c : kCamposLocalTransferencia) ds.FieldByName(c).Clear();
    } else {
      const bool inserindo = ds.State() == TnDataSetState::dsInsert;
      for (const char* c : kCamposLocalTransferencia) {
        // An edited row keeps its registration book.
        if (!inserindo && (IguaisSemCaixa(c, "LIVROREG") || IguaisSemCaixa(c, "FOLHALIVROREG") ||
                           IguaisSemCaixa(c, "FICHAREG")))
          continue;
        definir(c, ValorDoLocalAnterior(anterior, estab, c));
      }
    }
  }
  EdEnabledField("TIPOADMRAIS", false);
  EdEnabledField("TIPOADMCAGED", false);
}

// The regional-minimum category is offered when the establishment changes
// and the contract's state has categories.
void TnRuvDMFuncLocalOutraEmp::ControlarCategoria() {
  TnClientDataSet& ds = nClientDataSet();
  if (Empresa().EhNulo() || Contrato().EhNulo()) return;
  const TnField& estab = ds.FieldByName("CODIGOESTAB");
  const bool mudou = ds.State() == TnDataSetState::dsInsert ||
                     (ds.State() == TnDataSetState::dsEdit && !(estab.OldValue() == estab.Valor()));
  const bool oferecer = mudou && !estab.EhNulo() && ContratoTemCategoriasMinReg(Empresa(), Contrato());
  EdEnabledField(kCampoCategoriaMinReg, oferecer);
  if (!oferecer && ds.EmEdicao() && !ds.FieldByName(kCampoCategoriaMinReg).EhNulo())
    ds.FieldByName(kCampoCategoriaMinReg).Clear();
}

void TnRuvDMFuncLocalOutraEmp::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnRuvDMCadBase::DepoisCriarFiltro(campo, filtro);
  if (!IguaisSemCaixa(campo.Nome(), kCampoCategoriaMinReg)) return;
  const std::string estado = ValorParaFiltro("SIGLAESTADO", TnValor(EstadoMinimoRegionalContrato(Empresa(), Contrato())));
  filtro = filtro.empty() ? estado : "(" + filtro + ") AND " + estado;
}

// ---------------------------------------------------------------- typing

void TnRuvDMFuncLocalOutraEmp::nClientDataSetNewRecord() {
  TnRuvDMCadBase::nClientDataSetNewRecord();
  for (const char* c : {"INDICATADM", "TIPOADM"})
    if (TnField& f = nClientDataSet().FieldByName(c); f.EhNulo()) f.DefinirValor(std::int16_t{1});
}

void TnRuvDMFuncLocalOutraEmp::nClientDataSetAfterInsert() {
  TnRuvDMCadBase::nClientDataSetAfterInsert();
  if (Importacao()) return;
  EdEnabledField("CODIGOESTAB", true);
  EdEnabledField("TIPOTRANSF", false);
  if (!gravaBanco_) return;
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("DATAHORACADAST").DefinirValor(TnDataHora::Agora());
  if (UtilizaRateioEmpresa()) ds.FieldByName("DATAFINAL").DefinirValor(TnData::DeAnoMesDia(2100, 12, 31));
}

void TnRuvDMFuncLocalOutraEmp::nClientDataSetAfterScroll() {
  TnRuvDMCadBase::nClientDataSetAfterScroll();
  if (nClientDataSet().State() == TnDataSetState::dsInsert || nClientDataSet().ControlsDisabled()) return;
  ControlarTiposAdmissao();
  PreencherDoAnterior(nullptr);
  if (UtilizaRateioEmpresa() && !Importacao()) HabilitarCentroCusto();
}

void TnRuvDMFuncLocalOutraEmp::nClientDataSetAfterCancel() {
  TnRuvDMCadBase::nClientDataSetAfterCancel();
  ControlarTiposAdmissao();
  EdEnabledField("TIPOTRANSF", true);
  nClientDataSet().First();
}

void TnRuvDMFuncLocalOutraEmp::nClientDataSetChange(TnField& campo) {
  TnRuvDMCadBase::nClientDataSetChange(campo);
  TnClientDataSet& ds = nClientDataSet();
  const std::string& nome = campo.Nome();
  if (IguaisSemCaixa(nome, "TIPOADMRAIS") && ds.EmEdicao() && Editavel()) {
    const int rais = InteiroOuZero(campo);
    if (rais == kRaisPrimeiroEmprego || rais == kRaisReemprego)
      ds.FieldByName("TIPOADMCAGED").DefinirValor(TnValor(std::string(rais == kRaisPrimeiroEmprego ? "10" : "20")));
    if (rais == kRaisPrimeiroEmprego) {
      ds.FieldByName("INDICATADM").DefinirValor(std::int16_t{1});
      ds.FieldByName("TIPOADM").DefinirValor(std::int16_t{1});
    }
  }
  const bool reconfigura = IguaisSemCaixa(nome, "CODIGOESTAB") || IguaisSemCaixa(nome, "CODIGOMOTIVO") ||
                           (gravaBanco_ && (IguaisSemCaixa(nome, "CLASSIFORGAN") || IguaisSemCaixa(nome, "DATAFINAL")));
  if (reconfigura && ds.EmEdicao() && gravaBanco_) ConfigurarCampo(&campo);
}

void TnRuvDMFuncLocalOutraEmp::nClientDataSetDefIntExit(TnField& campo) {
  TnRuvDMCadBase::nClientDataSetDefIntExit(campo);
  if (!IguaisSemCaixa(campo.Nome(), "DATATRANSF") || !nClientDataSet().EmEdicao() || !Editavel()) return;
  ChecarDataTransfPosterior();
  if (!EstadoCampo("CODIGOESTAB").enabled) PreencherDoAnterior(&campo);
}

// A new workplace row cannot come before the contract's latest one.
void TnRuvDMFuncLocalOutraEmp::ChecarDataTransfPosterior() {
  if (Empresa().EhNulo() || Contrato().EhNulo() || DataTransf().EhZero()) return;
  AbrirOuAtualizar(ultimos_, kSQLFuncLocal03, {{"CODIGOEMPRESA", Empresa()}, {"CODIGOFUNCCONTR", Contrato()}});
  if (!ultimos_->IsEmpty() && ultimos_->FieldByName("DATATRANSF").ComoData() > DataTransf())
    throw EnField("DATATRANSF", kMsgDataTransfMenor);
}

void TnRuvDMFuncLocalOutraEmp::LimparDadosLocal() {
  TnClientDataSet& ds = nClientDataSet();
  const bool navegando = !ds.EmEdicao();
  if (navegando) ds.Edit();
  for (const char* c : kCamposLimparLocal) ds.FieldByName(c).Clear();
  if (navegando) ds.Post();
}

void TnRuvDMFuncLocalOutraEmp::LimparDadosTomador() {
  TnClientDataSet& ds = nClientDataSet();
  const bool navegando = !ds.EmEdicao();
  if (navegando) ds.Edit();
  for (const char* c : kCamposLimparTomador) ds.FieldByName(c).Clear();
  if (navegando) ds.Post();
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncLocalOutraEmp::ValidarDado() {
  // The screen's own fills and clears were checked when saved; a row
  // checked before it was written is not checked again.
  if (!gravaBanco_ || std::exchange(validado_, false)) return;
  TnRuvDMCadBase::ValidarDado();
  ChecarTemporario();
  ChecarTipoContratoDuracaoHistorico(nClientDataSet(), "DATATRANSF");
  ChecarCentroCusto();
  ChecarTipoAdmissaoDomestico();
  ChecarSociedadeContaParticipacao();
  ChecarFolhaForaTavirel();
}

void TnRuvDMFuncLocalOutraEmp::ChecarTemporario() const {
  const TnClientDataSet& ds = nClientDataSet();
  ChecarTemporarioMesmaInscricao(Empresa(), Contrato(), ds.FieldByName("DATAFINAL").Valor(),
                                 ds.FieldByName("CODIGOOUTEMP").Valor(), "CODIGOOUTEMP");
}

void TnRuvDMFuncLocalOutraEmp::ChecarCentroCusto() const {
  if (!UtilizaRateioEmpresa() || !rateioGerencial_) return;
  ChecarCentroCustoAnalitico(Empresa(), nClientDataSet().FieldByName("CODIGOCENTROCUSTO").Valor());
}

void TnRuvDMFuncLocalOutraEmp::ChecarTipoAdmissaoDomestico() const {
  if (InteiroOuZero(nClientDataSet().FieldByName("TIPOADM")) != kTipoAdmDomestico || Empresa().EhNulo() ||
      Contrato().EhNulo())
    return;
  const TnValor categoria = PegarValorCampo("FUNCCONTRATO", "CATEGESOCIAL", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                            {{"E", Empresa()}, {"C", Contrato()}});
  if ((categoria.EhNulo() ? 0 : categoria.ComoInteger()) != kCategoriaDomestico)
    throw std::runtime_error(kMsgTipoAdmDomestico);
}

void TnRuvDMFuncLocalOutraEmp::ChecarSociedadeContaParticipacao() const {
  const TnField& estab = nClientDataSet().FieldByName("CODIGOESTAB");
  if (Empresa().EhNulo() || estab.EhNulo()) return;
  const TnValor scp = PegarValorCampo("ESTAB", "SOCIEDADECONTAPARTICIPACAO", "CODIGOEMPRESA = :E AND CODIGOESTAB = :F",
                                      {{"E", Empresa()}, {"F", estab.Valor()}});
  if (!scp.EhNulo() && ApararEspacos(scp.ComoString()) == "1") throw EnField("CODIGOESTAB", kMsgFilialSociedadeConta);
}

// A move within an establishment whose payroll runs elsewhere is not this
// system's to record; a branch transfer is.
void TnRuvDMFuncLocalOutraEmp::ChecarFolhaForaTavirel() const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& tipo = ds.FieldByName("TIPOTRANSF");
  if (!ds.EmEdicao() || tipo.EhNulo() || tipo.ComoInteger() == kTransfFilial || Empresa().EhNulo() ||
      Contrato().EhNulo() || DataTransf().EhZero())
    return;
  if (GetFilialCfgEventoForaTavirel(Empresa().ComoInteger(), Contrato().ComoInteger(), DataTransf()))
    throw std::runtime_error(kMsgFolhaForaTavirel);
}

// ---------------------------------------------------------------- posting

void TnRuvDMFuncLocalOutraEmp::nClientDataSetBeforePost() {
  TnRuvDMCadBase::nClientDataSetBeforePost();
  validado_ = false;
  PerguntarNovaChave();
  if (!gravaBanco_) return;
  ChecarPartes();
  // The row's checks run before anything is written: a refused row leaves
  // the histories as they were.
  ValidarDado();
  GravarDados();
  validado_ = true;
}

// The date of a saved row is its key: typing another one offers a new row
// of that date instead.
void TnRuvDMFuncLocalOutraEmp::PerguntarNovaChave() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& data = ds.FieldByName("DATATRANSF");
  if (ds.State() != TnDataSetState::dsEdit || data.OldValue() == data.Valor()) return;
  const TnValor contrato = Contrato(), novaData = data.Valor();
  if (nMessageDlg(kMsgNovaChave, TnTipoDialogo::Confirmacao, {"Sim", "Não"}, 0) == 0) {
    ds.Cancel();
    ds.Append();
    ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(contrato);
    ds.FieldByName("DATATRANSF").DefinirValor(novaData);
    EntrarCampo("CODIGOESTAB");
  } else {
    ds.Cancel();
  }
  Abort();
}

void TnRuvDMFuncLocalOutraEmp::ChecarPartes() {
  TnClientDataSet& ds = nClientDataSet();
  const bool inserindo = ds.State() == TnDataSetState::dsInsert;
  if (LocalVazio()) {
    if (inserindo) LimparDadosLocal();
    else if (!UtilizaRateioEmpresa() || !FaixaVazia("CODIGOESTAB", "TIPOTRANSF"))
      ChecarObrigatorios("CODIGOESTAB", "TIPOTRANSF");
  } else {
    ChecarObrigatorios("CODIGOEMPRESA", "TIPOTRANSF");
  }
  if (TomadorVazio()) {
    if (!inserindo && UtilizaRateioEmpresa()) {
      if (!FaixaVazia("DATAFINAL", "CODIGOMOTIVOOUTRAEMP")) ChecarObrigatorios("DATAFINAL", "CODIGOMOTIVOOUTRAEMP");
    } else {
      LimparDadosTomador();
    }
  } else {
    ChecarObrigatorios("DATAFINAL", "CODIGOMOTIVOOUTRAEMP");
  }
  if (Vazio(ds.FieldByName("CODIGOESTAB")) && Vazio(ds.FieldByName("CLASSIFORGAN")) &&
      Vazio(ds.FieldByName("DATAFINAL")) && Vazio(ds.FieldByName("CODIGOOUTEMP")))
    throw EnField("CODIGOESTAB", kMsgLocalOuTomador);
  // Synchronised histories go in pairs; a company without takers has only
  // the one.
  if (SincronizaHistoricos() && UtilizaRateioEmpresa() && (LocalVazio() || TomadorVazio()))
    throw EnField(Vazio(ds.FieldByName("CODIGOESTAB")) ? "CODIGOESTAB" : "DATAFINAL", kMsgSincronizacao);
  if (!Importacao() && !Empresa().EhNulo() && !Contrato().EhNulo() &&
      !ContratoEstaAtivo(Empresa().ComoInteger(), Contrato().ComoInteger(), DataTransf()))
    throw EnField("DATATRANSF", kMsgDepoisDaRescisao);
}

// The first field of the range shown in bold that is empty.
void TnRuvDMFuncLocalOutraEmp::ChecarObrigatorios(std::string_view primeiro, std::string_view ultimo) const {
  const TnClientDataSet& ds = nClientDataSet();
  const int de = ds.FieldByName(primeiro).Indice(), ate = ds.FieldByName(ultimo).Indice();
  for (int i = de; i <= ate; ++i) {
    const TnField& f = ds.Fields(i);
    if (f.FieldKind() == TnFieldKind::fkLookup || !Contem(kCamposNegrito, f.Nome()) || !Vazio(f)) continue;
    std::string texto = kMsgCampoNulo;
    texto.replace(texto.find("%s"), 2, f.Rotulo());
    throw EnField(f.Nome(), texto);
  }
}

bool TnRuvDMFuncLocalOutraEmp::FaixaVazia(std::string_view primeiro, std::string_view ultimo) const {
  const TnClientDataSet& ds = nClientDataSet();
  const int de = ds.FieldByName(primeiro).Indice(), ate = ds.FieldByName(ultimo).Indice();
  for (int i = de; i <= ate; ++i) {
    const TnField& f = ds.Fields(i);
    if (f.FieldKind() == TnFieldKind::fkLookup || IguaisSemCaixa(f.Nome(), kCampoCategoriaMinReg)) continue;
    if (!Vazio(f)) return false;
  }
  return true;
}

// Both parts go through their histories and the exit row is written again,
// all in one transaction: a part refused, or a failure after the other was
// applied, leaves nothing written and both histories as they were.
void TnRuvDMFuncLocalOutraEmp::GravarDados() {
  auto falhar = [this](const std::string& texto) { DescartarHistoricos(); throw std::runtime_error(texto); };
  try {
    EscreverParte(nClientDataSet(), ModuloLocais(), kCopiaLocal, PosicionarLocal(), LocalPreenchido());
    if (UtilizaRateioEmpresa())
      EscreverParte(nClientDataSet(), ModuloTomadores(), kCopiaTomador, PosicionarTomador(), TomadorPreenchido());
  } catch (const EAbort&) {
    DescartarHistoricos();
    throw;
  } catch (const EnField& e) {
    DescartarHistoricos();
    throw EnField(e.NomeCampo(), std::string(kMsgNaoGravou) + "\r\n\r\n" + e.what());
  } catch (const std::exception& e) {
    falhar(std::string(kMsgNaoGravou) + "\r\n\r\n" + e.what());
  }
  EmTransacaoDosHistoricos([this](TnDMConexao& conexao) {
    AplicarHistoricos();
    const TnClientDataSet& ds = nClientDataSet();
    GravarSaidaTransferencia(conexao, Empresa(), Contrato(), DataTransf(), ds.FieldByName("CODIGOESTAB").Valor(),
                             ds.FieldByName("TIPOTRANSF").Valor(), ds.FieldByName("TIPOADMCAGED").Valor());
    GravarCategoria(conexao);
  });
}

// The work runs in one transaction 1; the histories' written rows leave
// their change logs once it commits, and go back to what was saved when
// anything fails.
void TnRuvDMFuncLocalOutraEmp::EmTransacaoDosHistoricos(const std::function<void(TnDMConexao&)>& trabalho) {
  TnDMConexao& conexao = Contexto().Conexao();
  conexao.StartTransaction(1);
  try {
    trabalho(conexao);
    conexao.AoConfirmar([] {
      for (const char* t : {"FUNCLOCAL", "FUNCOUTRAEMP", "TRANSFFUNCSAIDA", "FUNCCONTRATO"}) TabelaGravada(t);
    });
    conexao.Commit(1);
  } catch (...) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    DescartarHistoricos();
    throw;
  }
  ConfirmarHistorico(ModuloLocais());
  ConfirmarHistorico(ModuloTomadores());
}

// Each history's changes are written inside the caller's transaction and
// leave its change log only once that commits.
void TnRuvDMFuncLocalOutraEmp::AplicarHistoricos() {
  for (TnDMClientDataSet* m : {ModuloLocais(), UtilizaRateioEmpresa() ? ModuloTomadores() : nullptr}) {
    if (!m) continue;
    m->nProvider().AdiarConfirmacao = true;
    if (m->nClientDataSet().ApplyUpdates(0) > 0)
      throw std::runtime_error(std::string(kMsgNaoGravou) + "\r\n" + m->nProvider().UltimoErro());
  }
}

void TnRuvDMFuncLocalOutraEmp::DescartarHistoricos() {
  for (TnDMClientDataSet* m : {ModuloLocais(), ModuloTomadores()}) {
    if (!m) continue;
    m->nProvider().DescartarPendentes();
    m->nProvider().AdiarConfirmacao = false;
    m->nClientDataSet().Cancel();
    m->nClientDataSet().CancelUpdates();
  }
}

// The regional-minimum category chosen for a change of establishment goes
// to the contract with the save.
void TnRuvDMFuncLocalOutraEmp::GravarCategoria(TnDMConexao& conexao) {
  const TnField& categoria = nClientDataSet().FieldByName(kCampoCategoriaMinReg);
  if (!EstadoCampo(kCampoCategoriaMinReg).enabled || InteiroOuZero(categoria) == 0) return;
  conexao.Executar(kSQLFuncContratoUpd,
                   {{"SIGLAESTADOMINREG", TnValor(EstadoMinimoRegionalContrato(Empresa(), Contrato()))},
                    {"CODIGOCATEG", categoria.Valor()},
                    {"CODIGOEMPRESA", Empresa()},
                    {"CODIGOFUNCCONTR", Contrato()}});
}

void TnRuvDMFuncLocalOutraEmp::nClientDataSetAfterPost() {
  TnRuvDMCadBase::nClientDataSetAfterPost();
  EdEnabledField("TIPOTRANSF", true);
  fw::SincroInserirOuAlterar(kConsultaLocaisTomadores, nClientDataSet(), this);
}

// ---------------------------------------------------------------- deletion

void TnRuvDMFuncLocalOutraEmp::nClientDataSetBeforeDelete() {
  TnRuvDMCadBase::nClientDataSetBeforeDelete();
  TnClientDataSet& ds = nClientDataSet();
  const std::string pergunta = PerguntaExclusao(kCaptionLocaisTomadores);
  bool local = true, tomador = UtilizaRateioEmpresa();
  if (!SincronizaHistoricos() && UtilizaRateioEmpresa()) {
    const int resposta =
        nMessageDlg(pergunta, TnTipoDialogo::Aviso, {kExcluirLocal, kExcluirTomador, kExcluirTodos, "Não"}, 0);
    if (resposta == 3) Abort();
    local = resposta == 0 || resposta == 2;
    tomador = resposta == 1 || resposta == 2;
  } else if (nMessageDlg(pergunta, TnTipoDialogo::Confirmacao, {"Sim", "Não"}, 0) != 0) {
    Abort();
  }
  ChecarPeriodosCalculoDoHistorico(periodos_, kSQLFuncPerCalculoLocal, Empresa(), Contrato(), TnValor(DataTransf()));
  chaveDelete_ = {Empresa(), Contrato(), TnValor(DataTransf())};
  // What is left of the row keeps it on the screen, with its exit row.
  const bool mantem = (local && !tomador && !ds.FieldByName("DATAFINAL").EhNulo()) ||
                      (tomador && !local && !ds.FieldByName("CODIGOESTAB").EhNulo());
  ExcluirDosHistoricos(tomador, local, !mantem);
  if (local == tomador || !UtilizaRateioEmpresa()) return;
  gravaBanco_ = false;
  struct TnReligar {
    bool& gravaBanco;
    ~TnReligar() { gravaBanco = true; }
  } religar{gravaBanco_};
  if (local) LimparDadosLocal();
  else LimparDadosTomador();
  if (mantem) Abort();
}

// The parts' rows go in one transaction, with the exit row of the date
// when the screen row goes too.
void TnRuvDMFuncLocalOutraEmp::ExcluirDosHistoricos(bool tomador, bool local, bool saida) {
  auto excluir = [&](TnDMClientDataSet* m, bool posicionado, const char* mensagem) {
    if (!m || !posicionado) return;
    try {
      m->nClientDataSet().Delete();
      m->nProvider().AdiarConfirmacao = true;
      if (m->nClientDataSet().ApplyUpdates(0) > 0) throw std::runtime_error(m->nProvider().UltimoErro());
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      throw std::runtime_error(std::string(mensagem) + "\r\n" + e.what());
    }
  };
  EmTransacaoDosHistoricos([&](TnDMConexao& conexao) {
    if (tomador && UtilizaRateioEmpresa()) excluir(ModuloTomadores(), PosicionarTomador(), kMsgNaoExcluiuTomador);
    if (local) excluir(ModuloLocais(), PosicionarLocal(), kMsgNaoExcluiuLocal);
    if (saida)
      conexao.Executar(
          "Delete from TRANSFFUNCSAIDA where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr "
          "and DataTransf = :DataTransf",
          {{"CodigoEmpresa", Empresa()}, {"CodigoFuncContr", Contrato()}, {"DataTransf", DataTransf()}});
  });
}

void TnRuvDMFuncLocalOutraEmp::nClientDataSetAfterDelete() {
  TnRuvDMCadBase::nClientDataSetAfterDelete();
  fw::SincroDeletar(kConsultaLocaisTomadores, kChaveLocais, chaveDelete_);
}

// ---------------------------------------------------------------- eSocial

void TnRuvDMFuncLocalOutraEmp::actGerarTransacaoeSocial() {
  if (!AcaoGerarTransacaoHabilitada() || Empresa().EhNulo()) return;
  const int empresa = Empresa().ComoInteger();
  TnESocial& esocial = eSocialRuv(Contexto());
  const TneSocialVersaoLeiaute versao =
      esocial.TemCFGEmpresa(empresa) ? esocial.PegarCFGEmpresa(empresa).versaoLeiauteESocial : kVersaoLeiauteAtual;
  const TnESocialEventoS2206 evento(empresa, versao);
  TnOperacaoESocial operacao;
  const bool transferencia = LocalPreenchido() && PosicionarLocal() &&
                             InteiroOuZero(nClientDataSet().FieldByName("TIPOTRANSF")) == kTransfFilial;
  if (transferencia) {
    operacao = CriarOperacao(empresa, "FUNCLOCAL", kDescricaoGeracaoManualS2206, ModuloLocais()->nClientDataSet(),
                             kOperacaoInclusao);
  } else if (TnDMClientDataSet* t = ModuloTomadores()) {
    PosicionarTomador();
    operacao = CriarOperacao(empresa, "FUNCOUTRAEMP", kDescricaoGeracaoManualS2206, t->nClientDataSet(),
                             kOperacaoInclusao);
  }
  if (!evento.GeraEvento(Contexto().Conexao(), operacao)) {
    nMessageDlg(kMsgSemEventoS2206, TnTipoDialogo::Informacao, {"Ok"});
    return;
  }
  TnRuvDMCadBase::actGerarTransacaoeSocial();
}

// The manual generation records the branch transfer of the row and a change
// of service taker, each on its history.
void TnRuvDMFuncLocalOutraEmp::GerarTransacaoeSocial(int codigoEmpresa) {
  const TnClientDataSet& ds = nClientDataSet();
  if (LocalPreenchido() && PosicionarLocal() && InteiroOuZero(ds.FieldByName("TIPOTRANSF")) == kTransfFilial)
    GravarOperacaoPorEmpresa(codigoEmpresa, "FUNCLOCAL", kDescricaoGeracaoManual, ModuloLocais()->nClientDataSet(),
                             kOperacaoAlteracao);
  if (TomadorPreenchido() && PosicionarTomador() && TomadorMudou())
    GravarOperacaoPorEmpresa(codigoEmpresa, "FUNCOUTRAEMP", kDescricaoGeracaoManual,
                             ModuloTomadores()->nClientDataSet(), kOperacaoAlteracao);
}

bool TnRuvDMFuncLocalOutraEmp::TomadorMudou() const {
  TnClientDataSet& t = ModuloTomadores()->nClientDataSet();
  const TnValor taker = t.FieldByName("CODIGOOUTEMP").Valor();
  const TnValor empresa = t.FieldByName("CODIGOEMPRESA").Valor(), contrato = t.FieldByName("CODIGOFUNCCONTR").Valor();
  const TnBookmark aqui = t.GetBookmark();
  t.Prior();
  const bool primeira = t.GetBookmark() == aqui || !(t.FieldByName("CODIGOEMPRESA").Valor() == empresa) ||
                        !(t.FieldByName("CODIGOFUNCCONTR").Valor() == contrato);
  const TnValor anterior = primeira ? TnValor(std::int32_t{0}) : t.FieldByName("CODIGOOUTEMP").Valor();
  t.GotoBookmark(aqui);
  return !(anterior == taker);
}

}  // namespace corvane

namespace nRuvDMFuncLocalOutraEmp_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMFuncLocalOutraEmp>(corvane::kFatosFuncLocalOutraEmp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncLocalOutraEmp_U

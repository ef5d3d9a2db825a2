/*
 * Reads payroll loans from a CSV file or through the JSON importer into a grid, then records the
 * grid's rows as loans. Executar picks the importer and passes its records to AdicionarRegistro,
 * which adds a row only when both company and contract are found. nActPersistirDadosExecute then
 * goes over the grid twice with PassarGrade, first to check and then to write, and handled rows
 * leave the grid. The same screen serves a person and the automation; after SetPirl it asks no
 * questions and reports into the caller's messages. The panel's company, competence and loan type
 * are read again when recording.
 */
#include "nRuvDPImportacaoeConsignado_U.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "corvane/calculation/nRuvUtilValeBase_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/webservices/loans/nRuvDMCREDITOTRABALHADORAPI_U.h"
#include "corvane/webservices/loans/nRuvImportacaoeConsignadoVinculos_U.h"
#include "corvane/webservices/loans/nRuvImporteConsignadoCSV_U.h"
#include "corvane/webservices/loans/nRuvImporteConsignadoJSON_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/modules/nPastasEnvio_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosImportacaoeConsignado{.categoria = menu::kVales,
                                                    .caption = "Importação Empréstimo Crédito Trabalhador"};

// The automation's screen sets these five parameters by the same literal names, so a renamed alias
// must change there too.
constexpr const char* kEmpresa = "pCodigoEmpresa";
constexpr const char* kCompet = "pCompet";
constexpr const char* kTipoVale = "pCodigoTipoVale";
constexpr const char* kArquivo = "pArquivoAbrir";
constexpr const char* kLimpar = "pLimparComandos";
// The TPDESC value a loan type must have for ValidarDado to accept it.
constexpr int kTpDesceConsignado = 1;
// Stored with the recorded loans as the origin of their data.
constexpr int kOrigemImportacaoConsignado = 3;

// The loan listing a person sends from the browser for the run.
const TnRegistroPastaEnvio kPastaEnvio({.nome = "importacaoeconsignado",
                                        .action = "actTnRuvDPImportacaoeConsignado",
                                        .pasta = PastaEnvioImportacaoeConsignado,
                                        .extensoes = {".csv", ".json"},
                                        .tamanhoMaximoArquivo = 32u * 1024 * 1024,
                                        .tamanhoMaximoPasta = 32u * 1024 * 1024,
                                        .maximoArquivos = 1});

// One grid column. AntesConfigurar builds the dataset's field from it and ConfigurarCxGrid takes
// the visibility from it again, so both follow a single list.
struct TnCampoGradeeConsignado {
  const char* nome;
  TnDefTipo tipo;
  const char* legenda;  // nullptr: the dictionary's
  bool visivel;
  const char* formato;
  const char* mascara;
};

const TnDefTipo kInteiro{TnTipoCampo::Integer};
const TnDefTipo kDataHora{TnTipoCampo::TimeStamp};
const TnDefTipo kDecimal{TnTipoCampo::FMTBCD, 0, 18, 2};
TnDefTipo Texto(int n) { return {TnTipoCampo::String, n}; }

// Built on the first call and shared afterwards. The names are the contract with AdicionarRegistro
// and ParametrosDaLinha, which look the fields up by text: a column renamed here is no longer
// found there. Hidden columns still matter, since CODIGOEMPRESA is not shown and yet goes into the
// recorded loan.
const std::vector<TnCampoGradeeConsignado>& CamposGradeeConsignado() {
  static const std::vector<TnCampoGradeeConsignado> campos = {
      {"CODIGOEMPRESA", kInteiro, nullptr, false, "", ""},
      {"CODIGOFUNCCONTRATO", kInteiro, nullptr, true, "", ""},
      {"NOMEFUNCCONTR", Texto(100), "Nome Funcionário", true, "", ""},
      {"IFCONCESSORACODIGO", Texto(10), "Código Instituição Financeira", true, "", ""},
      {"IFCONCESSORADESCRICAO", Texto(100), "Nome Instituição Financeira", true, "", ""},
      {"CONTRATO", Texto(15), "Número Contrato", true, "", ""},
      {"CPF", Texto(25), "CPF", false, "", "999.999.999-99"},
      {"MATRICULA", Texto(40), "Matrícula", false, "", ""},
      {"INSCRICAOEMPREGADORCODIGO", kInteiro, "Código Empregador", false, "", ""},
      {"INSCRICAOEMPREGADORDESCRICAO", Texto(80), "Nome Empregador", false, "", ""},
      {"NUMEROINSCRICAOEMPREGADOR", Texto(25), "Inscrição Empregador", false, "", "99.999.999/9999-99"},
      {"NOMETRABALHADOR", Texto(100), "Nome Trabalhador", false, "", ""},
      {"NOMEEMPREGADOR", Texto(100), "Nome Empregador", false, "", ""},
      {"DATAINICIOCONTRATO", kDataHora, "Início Contrato", true, "dd/mm/yyyy", ""},
      {"DATAFIMCONTRATO", kDataHora, "Fim Contrato", true, "dd/mm/yyyy", ""},
      {"COMPETENCIAINICIODESCONTO", kDataHora, "Início Desconto", true, "mm/yyyy", ""},
      {"COMPETENCIAFIMDESCONTO", kDataHora, "Fim Desconto", true, "mm/yyyy", ""},
      {"TOTALPARCELAS", kDecimal, "Total Parcelas", true, "", ""},
      {"VALORPARCELA", kDecimal, "Valor Parcela", true, "#,##0.00", ""},
      {"VALOREMPRESTIMO", kDecimal, "Valor Empréstimo", true, "#,##0.00", ""},
      {"VALORLIBERADO", kDecimal, "Valor Liberado", true, "#,##0.00", ""},
      {"QTDPAGAMENTOS", kInteiro, "Qtd. Pagamentos", false, "", ""},
      {"QTDESCRITURACOES", kInteiro, "Qtd. Escriturações", false, "", ""},
      {"COMPETENCIAARQUIVO", kDataHora, "Competência", true, "mm/yyyy", ""},
      {"CATEGORIATRABALHADOR", kInteiro, "Categoria Trabalhador", true, "", ""},
      {"CATEGORIATRABALHADORDESCRICAO", Texto(300), "Categoria Trabalhador Descrição", true, "", ""},
  };
  return campos;
}

// The dictionary's caption of a column the grid names otherwise.
std::string LegendaDicionario(const char* campo) {
  // The dictionary knows the contract column by the shorter name. Without an entry, or with an
  // empty label, the column's own name is the caption.
  const std::string entrada = IguaisSemCaixa(campo, "CODIGOFUNCCONTRATO") ? "CODIGOFUNCCONTR" : campo;
  const TnEntradaDef* e = TnDicionario::Instancia()->EncontrarEntrada(entrada);
  return e && !e->label.empty() ? e->label : std::string(campo);
}

// An absent date becomes a null field and not some default day, so MesesDoDesconto can recognise
// it.
TnValor DataOuNulo(const std::optional<TnData>& data) { return data ? TnValor(*data) : TnValor(); }

// Months from the first to the last competence, both included.
int MesesDoDesconto(const TnField& inicio, const TnField& fim) {
  // With either end missing the number of months is unknown and 0 is returned, which also makes
  // the net value in ParametrosDaLinha 0.
  if (inicio.EhNulo() || fim.EhNulo()) return 0;
  const TnData a = inicio.Valor().ComoData();
  const TnData b = fim.Valor().ComoData();
  // From 11/2025 to 02/2026: 1 * 12 + (2 - 11) + 1 = 4 months. The days do not count, and the same
  // month at both ends gives 1.
  return (b.Ano() - a.Ano()) * 12 + (b.Mes() - a.Mes()) + 1;
}

// The reverse of DataOuNulo for reading: a null field becomes a default TnData.
TnData DataDoCampo(const TnField& f) { return f.EhNulo() ? TnData() : f.Valor().ComoData(); }

// A panel value changed for one step and put back afterwards.
class TnValorTemporarioParam {
 public:
  // The old value is read in the initializer list, before the body overwrites it.
  TnValorTemporarioParam(TnpqPowerParam& params, std::string_view alias, std::string_view valor)
      : params_(params), alias_(alias), anterior_(params.GetControlValues(alias)) {
    params_.SetControlValues(alias_, valor);
  }
  // Runs on an exception as well, so a failed step does not leave its temporary value in the
  // panel.
  ~TnValorTemporarioParam() { params_.SetControlValues(alias_, anterior_); }
  // A copy would put the old value back a second time, at the end of its own life.
  TnValorTemporarioParam(const TnValorTemporarioParam&) = delete;
  TnValorTemporarioParam& operator=(const TnValorTemporarioParam&) = delete;

 private:
  TnpqPowerParam& params_;
  // Owns its text, because the alias arrives as a view that may end before the destructor needs
  // it.
  std::string alias_;
  std::string anterior_;
};

}  // namespace

// Used both by the upload registration and by Executar when it builds the full path, so the file
// is looked for where it was received.
std::filesystem::path PastaEnvioImportacaoeConsignado() {
  return PastaTemporariaAtual() / "ImportacaoeConsignado" / "Envio";
}

void TnRuvDPImportacaoeConsignado::DataModuleCreate() {
  TnDMPowerParamcxGrid::DataModuleCreate();
  SetMsgTreeExibir(true);
  // A new screen starts in the mode for a person; SetPirl changes that afterwards.
  FPirl = false;
}

void TnRuvDPImportacaoeConsignado::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  Params().AddItemEntrada(kEmpresa, "Empresa", "CODIGOEMPRESA").SetRequired(true).SetPosicao(0);
  Params()
      .AddItemEntrada(kCompet, "Competência", "DICDATAMESANO")
      .SetControle(TnControleParam::MesAno)
      .SetRequired(true)
      .SetPosicao(1);
  Params().AddItemEntrada(kTipoVale, LegendaDicionario("CODIGOTIPOVALE"), "CODIGOTIPOVALE").SetRequired(true).SetPosicao(2);
  // Not required: with no file the JSON importer runs.
  Params().AddItemEntrada(kArquivo, "Arquivo", "DICARQUIVOABRIR").SetControle(TnControleParam::Arquivo).SetPosicao(3);
  Params()
      .AddItemEntrada(kLimpar, "Limpar Comandos API", "DICSIMNAO")
      .SetHint("Limpar Comandos API")
      .SetValorPadrao("1")
      .SetPosicao(4);
}

void TnRuvDPImportacaoeConsignado::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  // The fields are added before CreateDataSet, which creates the dataset from them.
  TnClientDataSet& ds = AddTab(kGradeDadosArquivo, "Dados do arquivo");
  for (const TnCampoGradeeConsignado& c : CamposGradeeConsignado()) {
    TnField& f = ds.AdicionarCampo(c.nome, c.tipo);
    f.DisplayLabel = c.legenda ? c.legenda : LegendaDicionario(c.nome);
    f.DisplayFormat = c.formato;
    f.EditMask = c.mascara;
    f.Visible = c.visivel;
  }
  ds.CreateDataSet();
  // The rows are a work list that is emptied and deleted from, so no log of changes is kept for
  // them.
  ds.SetnLogChanges(false);
}

void TnRuvDPImportacaoeConsignado::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  // The list of exceptions is empty, so the whole grid is read-only and what gets recorded is what
  // was read.
  SomenteLeituraExceto(kGradeDadosArquivo, {});
  for (const TnCampoGradeeConsignado& c : CamposGradeeConsignado()) DefinirVisivel(kGradeDadosArquivo, c.nome, c.visivel);
}

void TnRuvDPImportacaoeConsignado::DepoisConfigurar() {
  TnDMPowerParamcxGrid::DepoisConfigurar();
  AddFerramenta({.nome = kFerramentaPersistir, .caption = "Persistir", .atalho = "F4", .imagem = 8, .dica = "Persistir"},
                [this] { nActPersistirDadosExecute(); });
  AddFerramenta({.nome = kFerramentaLogsAPI,
                 .caption = "Logs de consulta da API",
                 .imagem = 26,
                 .dica = "Logs de consulta da API"},
                [this] { nActAbrirLogAPIExecute(); });
}

// Call it before Executar. Only the address is kept, so the caller's object must live as long as
// this screen uses it.
void TnRuvDPImportacaoeConsignado::SetPirl(TnAviso& aviso) {
  FAvisoPirl = &aviso;
  FPirl = true;
}

void TnRuvDPImportacaoeConsignado::ValidarDado() {
  TnDMPowerParamcxGrid::ValidarDado();
  // The automation takes the loan type from its own query, so the check of a person's choice is
  // left out.
  if (FPirl) return;
  const TnValor tpDesc = PegarValorCampo("TIPOVALE", "TPDESC", "CODIGOTIPOVALE = :CODIGOTIPOVALE",
                                         {{"CODIGOTIPOVALE", Param(kTipoVale).AsInteger()}});
  // A code with no TIPOVALE row gives null and is refused in the same way as a type of another
  // kind.
  if (tpDesc.EhNulo() || tpDesc.ComoInteger() != kTpDesceConsignado) throw EnParam(kTipoVale, kMsgTipoDescontoeConsignado);
}

void TnRuvDPImportacaoeConsignado::Executar() {
  LimparMsgTreeLista();
  TnDMPowerParamcxGrid::Executar();
  const std::string arquivo(ApararEspacos(GetControlValues(kArquivo)));
  constexpr std::string_view kCSV = ".csv";
  // The length is tested first because the subtraction is unsigned: for a name of two characters
  // it would wrap round and substr would throw. "LOANS.CSV" counts as CSV, while "loans.json" and
  // an empty name go to the JSON importer.
  const bool csv = arquivo.size() >= kCSV.size() && IguaisSemCaixa(arquivo.substr(arquivo.size() - kCSV.size()), kCSV);
  std::unique_ptr<inRuvImporteConsignadoInterface> importador =
      csv ? TnRuvImporteConsignadoCSV::New() : TnRuvImporteConsignadoJSON::New();
  // On the web the file is the one the person sent into the session's folder.
  std::optional<TnValorTemporarioParam> caminho;
  // The panel holds only the name of the uploaded file, but the importer reads the parameter as a
  // path. The name is checked before it is joined to the folder. The optional is declared outside
  // this block so that the full path stays in place until Executar ends, when the typed name
  // returns.
  if (!arquivo.empty() && (EhWeb() || EhHttp())) {
    const auto pasta = PastaEnvioRegistrada("importacaoeconsignado");
    ConferirNomeEnviado(*pasta, arquivo);
    caminho.emplace(Params(), kArquivo, (PastaEnvioImportacaoeConsignado() / arquivo).string());
  }

  FAviso = TnAviso(Mensagens());
  TnFraProgresso progresso;
  progresso.MostrarMultiplo();
  TnClientDataSet& ds = nClientDataSetDadosArquivo();
  // Paired with EnableControls on both ways out; a path that missed it would leave the grid's
  // display frozen.
  ds.DisableControls();
  ds.EsvaziarLinhas();
  // Made anew for the run, so that it belongs to the company now in the panel.
  vinculos_ = std::make_unique<TnVinculoseConsignado>(Contexto().Conexao(), Param(kEmpresa).AsInteger());
  try {
    importador->SetParams(Params()).SetProgresso(&progresso).SetAviso(AvisoAtivo());
    // The importer may give no list at all. That is not an error here: the grid simply stays
    // empty.
    if (const std::optional<TnListaConsignado> lista = importador->Importar()) {
      progresso.ConfigurarProgressoTotal(static_cast<std::int64_t>(lista->size()));
      progresso.MostrarTexto(kMsgGravandoRegistros);
      for (const TNruveConsignadoRegistro& r : *lista) {
        AdicionarRegistro(r, *vinculos_);
        progresso.IncProgressoTotal();
      }
    }
  } catch (...) {
    ds.First();
    ds.EnableControls();
    progresso.Fechar();
    throw;
  }
  ds.First();
  ds.EnableControls();
  progresso.Fechar();
  // Tests the grid and not the list: if all the records were refused there is no confirmation,
  // only their inconsistencies.
  if (!ds.IsEmpty()) AvisoAtivo().AddConfirmacao(kMsgEmprestimosLidos, GetControlValues(kEmpresa));
}

void TnRuvDPImportacaoeConsignado::AdicionarRegistro(const TNruveConsignadoRegistro& r,
                                                     TnVinculoseConsignado& vinculos) {
  std::string recusa;
  // The company comes first because the contract is searched within it. A record that fails either
  // step leaves one inconsistency with the reason in `recusa`, and the import goes on with the
  // next.
  const auto empresa = vinculos.Empresa(r, recusa);
  if (!empresa) {
    AvisoAtivo().AddInconsistencia(recusa, GetControlValues(kEmpresa));
    return;
  }
  const auto contrato = vinculos.Contrato(r, empresa->CodigoEmpresa, recusa);
  if (!contrato) {
    AvisoAtivo().AddInconsistencia(recusa, GetControlValues(kEmpresa));
    return;
  }
  TnClientDataSet& ds = nClientDataSetDadosArquivo();
  ds.Append();
  auto campo = [&ds](const char* nome, TnValor valor) { ds.FieldByName(nome).DefinirValor(std::move(valor)); };
  // The company found for the record, which is the one later recorded; the panel's company is used
  // for messages and for the check of the calculated period.
  campo("CODIGOEMPRESA", empresa->CodigoEmpresa);
  campo("NUMEROINSCRICAOEMPREGADOR", empresa->InscricaoFederalBanco);
  campo("CODIGOFUNCCONTRATO", contrato->CodigoFuncContrato);
  campo("NOMEFUNCCONTR", contrato->NomeFuncionario);
  // The contract's own registration number wins; the one in the record is used when the contract
  // has none.
  campo("MATRICULA", contrato->Matricula.empty() ? r.Matricula : contrato->Matricula);
  campo("CPF", CPFeConsignado(r.CPF));
  campo("IFCONCESSORACODIGO", r.IfConcessoraCodigo);
  campo("IFCONCESSORADESCRICAO", r.IfConcessoraDescricao);
  campo("CONTRATO", r.Contrato);
  campo("INSCRICAOEMPREGADORCODIGO", r.InscricaoEmpregadorCodigo);
  campo("INSCRICAOEMPREGADORDESCRICAO", r.InscricaoEmpregadorDescricao);
  campo("NOMETRABALHADOR", r.NomeTrabalhador);
  campo("NOMEEMPREGADOR", r.NomeEmpregador);
  campo("TOTALPARCELAS", r.TotalParcelas);
  campo("VALORPARCELA", r.ValorParcela);
  campo("VALOREMPRESTIMO", r.ValorEmprestimo);
  campo("VALORLIBERADO", r.ValorLiberado);
  campo("QTDPAGAMENTOS", r.QtdPagamentos);
  campo("QTDESCRITURACOES", r.QtdEscrituracoes);
  campo("DATAINICIOCONTRATO", r.DataInicioContrato);
  campo("DATAFIMCONTRATO", r.DataFimContrato);
  campo("COMPETENCIAINICIODESCONTO", DataOuNulo(r.CompetenciaInicioDesconto));
  campo("COMPETENCIAFIMDESCONTO", DataOuNulo(r.CompetenciaFimDesconto));
  // Compared with the panel's competence before recording; a record without one leaves it null.
  campo("COMPETENCIAARQUIVO", DataOuNulo(r.Competencia));
  campo("CATEGORIATRABALHADOR", r.CategoriaTrabalhadorCodigo);
  campo("CATEGORIATRABALHADORDESCRICAO", r.CategoriaTrabalhadorDescricao);
  ds.Post();
}

void TnRuvDPImportacaoeConsignado::nActPersistirDadosExecute() {
  const TnData compet = Param(kCompet).AsDate();
  const std::string empresa = GetControlValues(kEmpresa);
  // In automation the messages belong to a run over several companies, so clearing them here would
  // lose those of the companies before.
  if (!FPirl) LimparMsgTreeLista();
  FAviso = TnAviso(Mensagens());
  TnClientDataSet& ds = nClientDataSetDadosArquivo();
  ds.First();
  // Guards against a competence changed in the panel after reading. The first row speaks for the
  // grid, and a null competence becomes a default date that does not match the panel's. The empty
  // test comes first, so no field is compared on a grid without rows.
  if (ds.IsEmpty() || DataDoCampo(ds.FieldByName("COMPETENCIAARQUIVO")) != compet) {
    AvisoAtivo().AddAviso(kMsgCompetenciaArquivoDivergente, empresa);
    return;
  }
  // One row is enough: whether the query finds anything tells if the period is already calculated.
  const bool calculado = !Contexto()
                              .Conexao()
                              .Abrir(TnRuvUtilValeSQL::SQLConfirmarDescontarValeEmFolha(),
                                     {{"pCodigoEmpresa", Param(kEmpresa).AsInteger()}, {"pCompetVale", compet}}, 1)
                              ->IsEmpty();
  // The checking pass takes out the rows whose period already has a calculated instalment. If none
  // are left, there is nothing to ask or to write, so the method ends before the question and the
  // confirmation.
  PassarGrade(true, calculado, false);
  if (ds.IsEmpty()) return;
  // Asked once for all the remaining rows, and only when the period is calculated; otherwise the
  // answer is no.
  const bool descontado = calculado && PerguntarDescontado();
  PassarGrade(false, calculado, descontado);
  AvisoAtivo().AddConfirmacao(kMsgEmprestimosCadastrados, empresa);
}

bool TnRuvDPImportacaoeConsignado::PerguntarDescontado() {
  // Nobody is there to answer, so a warning is left and the loans are recorded as not discounted
  // in the payroll.
  if (FPirl) {
    AvisoAtivo().AddAviso(kMsgPeriodoCalculadoAutomacao, GetControlValues(kEmpresa));
    return false;
  }
  // The result is the position of the button: 0 is "Sim", and anything else counts as no.
  return nMessageDlg(kPerguntaPeriodoCalculado, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
}

// Reads the row the grid is standing on, so the caller must have positioned it. The loan type
// comes from the panel, the rest of the loan from the row.
std::unique_ptr<TnRuvUtilValeParams> TnRuvDPImportacaoeConsignado::ParametrosDaLinha(const TnDataHora& agora) {
  const TnClientDataSet& ds = nClientDataSetDadosArquivo();
  const int tipoVale = Param(kTipoVale).AsInteger();
  auto f = [&ds](const char* nome) -> const TnField& { return ds.FieldByName(nome); };
  // Months of discount, not the file's TOTALPARCELAS, which is passed on separately. From 03/2025
  // to 08/2025 there are 6, so an instalment of 150.00 gives a net value of 900.00.
  const int parcelas = MesesDoDesconto(f("COMPETENCIAINICIODESCONTO"), f("COMPETENCIAFIMDESCONTO"));
  auto p = TnRuvUtilValeParams::New();
  p->CodigoEmpresa(f("CODIGOEMPRESA").ComoInteger())
      .CodigoFuncContr(f("CODIGOFUNCCONTRATO").ComoInteger())
      .NomeFuncContr(f("NOMEFUNCCONTR").ComoString())
      .CodigoTipoVale(tipoVale)
      .DataVale(DataDoCampo(f("DATAINICIOCONTRATO")))
      .NumeroParcela(parcelas)
      .InstFinanc(f("IFCONCESSORACODIGO").ComoString())
      .NrDoc(f("CONTRATO").ComoString())
      .DataInicioContrat(DataDoCampo(f("DATAINICIOCONTRATO")))
      .DataFimContrato(DataDoCampo(f("DATAFIMCONTRATO")))
      .CompetInicial(DataDoCampo(f("COMPETENCIAINICIODESCONTO")))
      .CompetFinal(DataDoCampo(f("COMPETENCIAFIMDESCONTO")))
      .TotalParcelas(f("TOTALPARCELAS").ComoInteger())
      .ValorParcela(f("VALORPARCELA").ComoDecimal())
      .ValorEmprestimo(f("VALOREMPRESTIMO").ComoDecimal())
      .ValorLiberado(f("VALORLIBERADO").ComoDecimal())
      .ValorLiquido(f("VALORPARCELA").ComoDecimal() * TnDecimal(parcelas))
      .OrigemDado(kOrigemImportacaoConsignado)
      .Avisos(&AvisoAtivo())
      .CodigoUsuario(Contexto().CodigoUsuario())
      .DataHoraLcto(agora)
      .CompetenciaArquivo(DataDoCampo(f("COMPETENCIAARQUIVO")))
      .CategoriaTrabalhador(f("CATEGORIATRABALHADOR").ComoInteger());
  return p;
}

// The rows handled leave the grid only once the block that writes them is
// committed; a row that fails takes its own statements with it, and the
// rows before it are committed.
void TnRuvDPImportacaoeConsignado::PassarGrade(bool conferir, bool periodoCalculado, bool descontado) {
  TnClientDataSet& ds = nClientDataSetDadosArquivo();
  const TnData compet = Param(kCompet).AsDate();
  // Taken once, so that the rows of a pass carry the same moment of entry.
  const TnDataHora agora = PegarDataServidor(Contexto().Conexao());
  std::shared_ptr<inRuvUtilValeBase> vale = TnRuvUtilValeBase::New(Contexto().Conexao());
  vale->PrepararPersistencia(true);
  // Record numbers of the rows that are done. They are deleted after the loop, because deleting
  // inside it would move the cursor that ds.Next() advances.
  std::vector<int> tratadas;
  const auto tirarTratadas = [&ds, &tratadas] {
    // Sorting through reverse iterators leaves the numbers in descending order. With rows 2 and 5
    // done, 5 goes first and 2 still points at its row; the other way round, the old row 5 would
    // already have become row 4.
    std::sort(tratadas.rbegin(), tratadas.rend());
    for (int linha : tratadas) {
      ds.SetRecNo(linha);
      ds.Delete();
    }
    ds.First();
  };
  try {
    for (ds.First(); !ds.Eof(); ds.Next()) {
      vale->SetarParametros(ParametrosDaLinha(agora));
      // Set after SetarParametros, which has just given the object the parameters of this row.
      vale->Parametros().CompetenciaInformada(compet).PeriodoCalculado(periodoCalculado);
      if (conferir) {
        // In this pass a row is only marked, not added to the block; a row that does not match
        // stays for the writing pass.
        if (vale->ConferirPeriodoComParcelaCalculada()) tratadas.push_back(ds.RecNo());
      } else {
        vale->Parametros().DescontarValeEmFolha(descontado);
        vale->AdicionarBlock();
        // Reached only if AdicionarBlock did not throw, so the row that fails is not marked and
        // remains in the grid.
        tratadas.push_back(ds.RecNo());
      }
    }
  } catch (...) {
    // Writes what was gathered before the failure and removes those rows. If this fails too, it is
    // logged and the rows stay, and the throw below still passes on the first exception, the one
    // that explains the stop.
    try {
      vale->ExecutarBlocoComandos();
      tirarTratadas();
    } catch (const std::exception& e) {
      LogarExcecao("TnRuvDPImportacaoeConsignado", e);
    }
    throw;
  }
  // The order matters: if the block fails here, the exception leaves before any row is removed, so
  // the grid still shows what was not recorded.
  vale->ExecutarBlocoComandos();
  tirarTratadas();
}

void TnRuvDPImportacaoeConsignado::nActAbrirLogAPIExecute() {
  // Opens the API request log at the panel's company, through a request to the host and not by
  // creating the screen here.
  PedirAberturaCadastro(*this, {.classe = "TnRuvDMCREDITOTRABALHADORAPI",
                                .caption = kCaptionLogsAPIeConsignado,
                                .chave = {{"CODIGOEMPRESA", GetControlValues(kEmpresa)}},
                                .campoFoco = {}});
}

}  // namespace corvane

namespace nRuvDPImportacaoeConsignado_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPImportacaoeConsignado>(
                                           corvane::kFatosImportacaoeConsignado));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPImportacaoeConsignado_U

#include "nRuvDPRescisaoColetivaSimul_U.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nExecucaoRescisaoColetiva_U.h"
#include "nRuvDMAvisoPrevRescColet_U.h"
#include "nSimulacaoRescisao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosRescisaoColetivaSimul{.categoria = menu::kRescisoes,
                                                    .caption = kCaptionRescisaoColetivaSimul,
                                                    .ordem = 60,
                                                    .areaTrabalho = kAreaTrabalhoRescisao,
                                                    .areaTrabalhoNaNuvem = false};

constexpr const char* kHintTipo =
    "Informe se deseja Simular Rescisão Coletiva ou Editar a Simulação da Rescisão Coletiva.";

// pOpcaoFinalizar's entries by place in its list: the statement and the
// simulated term cannot be chosen together.
constexpr std::size_t kEntradaDemonstrativo = 2;
constexpr std::size_t kEntradaTermoSimulado = 3;

// ---------------------------------------------------------------- statements

// The company's contracts with their current union and place (a contract
// without a place is offered while no place is asked for).
const std::string kSQLFuncionarios =
    "select F.CodigoFuncContr, F.DataAdm, F.DataOpcaoFGTS from FuncContrato F "
    "left join FuncLocal FL on FL.CodigoEmpresa = F.CodigoEmpresa and FL.CodigoFuncContr = F.CodigoFuncContr and " +
    CondicaoVigente({.tabela = "FUNCLOCAL", .coluna = "DATATRANSF", .linha = "FL", .chaves = ChavesContrato("F")}) +
    " left join Estab E on E.CodigoEmpresa = FL.CodigoEmpresa and E.CodigoEstab = FL.CodigoEstab "
    "left join FuncSindicato FS on FS.CodigoEmpresa = F.CodigoEmpresa and FS.CodigoFuncContr = "
    "F.CodigoFuncContr and " +
    CondicaoVigente(
        {.tabela = "FUNCSINDICATO", .coluna = "DATAINICIAL", .linha = "FS", .sub = "Y", .chaves = ChavesContrato("F")}) +
    " where F.CodigoEmpresa = :CODIGOEMPRESA";
// The same contracts with a normal termination registered.
constexpr const char* kCondicaoRescisaoNormal =
    " and exists(select 1 from Rescisao R where R.CodigoEmpresa = F.CodigoEmpresa and R.CodigoFuncContr = "
    "F.CodigoFuncContr and R.TipoRescisao = 1)";

// A contract of batch :L (alias X of the row).
std::string NoLote(const char* alias) {
  const std::string a(alias);
  return " AND EXISTS (SELECT 1 FROM AVISOPREVRESCCOLETFUNC B WHERE B.CODIGOEMPRESA = " + a +
         ".CODIGOEMPRESA AND B.LOTEAVPREVRESCCOLET = :L AND B.CODIGOFUNCCONTR = " + a + ".CODIGOFUNCCONTR)";
}

// The termination of the run (alias R) for the rows of another table (alias X).
std::string DaRescisao(const char* alias) {
  const std::string a(alias);
  return " AND EXISTS (SELECT 1 FROM RESCISAO R WHERE R.CODIGOEMPRESA = " + a +
         ".CODIGOEMPRESA AND R.CODIGOFUNCCONTR = " + a + ".CODIGOFUNCCONTR AND R.COMPLEMENTAR = :C)";
}

// A receipt paid inside a termination (alias RF) for the rows of a receipt's detail (alias X).
std::string DoReciboRescisao(const char* alias) {
  const std::string a(alias);
  return " AND EXISTS (SELECT 1 FROM RECIBOFERIAS RF WHERE RF.CODIGOEMPRESA = " + a +
         ".CODIGOEMPRESA AND RF.CODIGOFUNCCONTR = " + a + ".CODIGOFUNCCONTR AND RF.DATAINICIAL = " + a +
         ".DATAINICIAL AND RF.DATAINICIALFERIAS = " + a + ".DATAINICIALFERIAS AND RF.SEQRECIBOFERIAS = " + a +
         ".SEQRECIBOFERIAS AND RF.TIPORECIBO = 3)";
}

bool EhData(const std::string& coluna) {
  return IguaisSemCaixa(coluna, "DATARESC") || IguaisSemCaixa(coluna, "DATAPGTORESC");
}

// The real table's columns the simulation table keeps, in the real table's
// order (the two dates in front are the run's, never the row's).
std::string ColunasCopiadas(const char* real, const std::string& simul, const char* alias) {
  const auto dicionario = TnDicionario::Instancia();
  const TnTabelaDef& origem = dicionario->PegarTabela(real);
  const TnTabelaDef& destino = dicionario->PegarTabela(simul);
  std::string lista;
  for (const TnColunaDef& c : origem.colunas) {
    if (EhData(c.nome) || !destino.Coluna(c.nome)) continue;
    if (!lista.empty()) lista += ", ";
    lista += std::string(alias) + "." + c.nome;
  }
  return lista;
}

std::string Selecao(const char* real, const char* alias, const std::string& condicao) {
  return "SELECT " + ColunasCopiadas(real, std::string(real) + "SIMUL", alias) + " FROM " + real + " " + alias +
         " WHERE " + alias + ".CODIGOEMPRESA = :E" + condicao;
}

// The common data of the batch's terminations (alias F). The key columns
// lead under names of their own, so that only the termination's data is
// copied into the common record by name.
std::string SelecaoDadosLote() {
  const auto dicionario = TnDicionario::Instancia();
  std::string lista;
  for (const TnColunaDef& c : dicionario->PegarTabela("RESCISAO").colunas) {
    if (IguaisSemCaixa(c.nome, "CODIGOEMPRESA") || IguaisSemCaixa(c.nome, "CODIGOFUNCCONTR") ||
        IguaisSemCaixa(c.nome, "COMPLEMENTAR") || IguaisSemCaixa(c.nome, "TIPORESCISAO"))
      continue;
    lista += ", F." + c.nome;
  }
  return "SELECT F.CODIGOEMPRESA AS EMPRESALOTE, F.CODIGOFUNCCONTR AS CONTRATOLOTE, F.COMPLEMENTAR AS "
         "COMPLEMENTARLOTE" +
         lista + " FROM RESCISAO F WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C";
}

std::string SubstituirRescisaoColetivaSimul(std::string texto, const std::string& de, const std::string& para) {
  for (std::size_t pos = texto.find(de); pos != std::string::npos; pos = texto.find(de, pos + para.size()))
    texto.replace(pos, de.size(), para);
  return texto;
}

}  // namespace

// ---------------------------------------------------------------- rules

std::string FiltroLoteSimulacao(int tipo, int tipoRescisao) {
  if (tipo != kSimularRescisao) return " (Origem = -1)";
  return tipoRescisao != 1 ? " (Origem <> -1) and (Estado = 1)" : " (Origem <> -1)";
}

std::string FiltroLookupLoteSimulacao(std::string_view filtro, int tipo, int tipoRescisao) {
  std::string texto;
  if (!ApararEspacos(filtro).empty()) texto = std::string(filtro) + " AND ";
  return texto + FiltroLoteSimulacao(tipo, tipoRescisao);
}

std::string MontarSQLDadosLoteSimulacao(int tipo, int tipoRescisao, int lote) {
  std::string sql = SelecaoDadosLote();
  // A new simulation starts from the real terminations (a complementary one
  // from the workers' normal termination); an edit from its own rows.
  if (tipo == kEditarSimulacao) sql = SubstituirRescisaoColetivaSimul(sql, "FROM RESCISAO F", "FROM RESCISAOSIMUL F");
  if (tipo == kSimularRescisao ? tipoRescisao != 1 : tipoRescisao == 1) sql += " AND F.TipoRescisao = 1 ";
  if (tipo == kEditarSimulacao && tipoRescisao != 1) sql += " AND F.TipoRescisao <> 1 ";
  if (tipo == kEditarSimulacao)
    sql += " AND EXISTS (SELECT 1 FROM AVISOPREVRESCCOLETFUNC AF JOIN AVISOPREVRESCCOLET A ON A.CODIGOEMPRESA = "
           "AF.CODIGOEMPRESA AND A.LOTEAVPREVRESCCOLET = AF.LOTEAVPREVRESCCOLET WHERE AF.CODIGOEMPRESA = "
           "F.CODIGOEMPRESA AND AF.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND A.DATARESC = F.DATARESC AND "
           "A.DATAPGTORESC = F.DATAPGTORESC AND AF.LOTEAVPREVRESCCOLET = " +
           std::to_string(lote) + ")";
  return sql + " ORDER BY F.DATARESC DESC, F.COMPLEMENTAR DESC";
}

TnInsertSimulacao MontarInsertSimulacao(const std::string& tabela, const TnClientDataSet& cursor,
                                        const std::vector<std::string>& deFora) {
  TnInsertSimulacao insert;
  std::string colunas = "DataResc, DataPgtoResc", parametros = ":DataResc, :DataPgtoResc";
  for (int i = 0; i < cursor.FieldCount(); ++i) {
    const TnField& campo = cursor.Fields(i);
    const std::string& nome = campo.Nome();
    if (campo.Calculado() || EhData(nome)) continue;
    if (std::any_of(deFora.begin(), deFora.end(), [&](const std::string& c) { return IguaisSemCaixa(c, nome); }))
      continue;
    colunas += ", " + nome;
    parametros += ", :" + nome;
    insert.campos.push_back(&campo);
  }
  insert.texto = "Insert into " + tabela + " (" + colunas + ") Values (" + parametros + ")";
  return insert;
}

// ---------------------------------------------------------------- life cycle

TnRuvDPRescisaoColetivaSimul::TnRuvDPRescisaoColetivaSimul() = default;
TnRuvDPRescisaoColetivaSimul::~TnRuvDPRescisaoColetivaSimul() { LiberarCursores(); }

void TnRuvDPRescisaoColetivaSimul::DataModuleCreate() {
  TnRuvDPRescisaoColetivaBase::DataModuleCreate();
  FEhResicaoColetivaSimulacao = true;
  // pTipo starts on "Simular Rescisão": a new simulation batch.
  FNovoLote = true;
  TnpqParamItem& empresa = Param(kParamColetEmpresa);
  if (empresa.EhNulo() && PegarEmpresaAtiva() > 0) empresa.SetAsInteger(PegarEmpresaAtiva());
}

void TnRuvDPRescisaoColetivaSimul::CriarParametros() {
  TnRuvDPRescisaoColetivaBase::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador("Simulação da Rescisão");
  p.AddItem(kParamColetTipo, "Executar", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Simular Rescisão=1;Editar Simulação da Rescisão=2")
      .SetRequired(true)
      .SetValorPadrao("1")
      .SetHint(kHintTipo);
  p.AddItem(kParamColetTipoRescisao, "Tipo Rescisão", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Normal=1;Complementar - Mesmo Mês da Rescisão=2;Complementar Diferenças da Rescisão=3;"
                       "Complementar de Comissões=4;Complementar Dissídio Coletivo=5")
      .SetRequired(true)
      .SetValorPadrao("1")
      .SetHint(kHintTipo)
      .SetExpressao(TnSlotExpressao::Enabled, "IGUAL(pTipo, 1)");
  p.AddItemEntrada(kParamColetLote, "Lote", "LOTEAVPREVRESCCOLET")
      .SetHint("Informe o Lote do Aviso Prévio Coletivo para gerar a Rescisão.")
      .SetExpressao(TnSlotExpressao::Enabled, "OR(IGUAL(pTipo, 2), AND(IGUAL(pTipo, 1), DIFERENTE(pTipoRescisao, 1)))")
      .SetExpressao(TnSlotExpressao::Required, "IGUAL(pTipo, 2)")
      .SetExpressao(TnSlotExpressao::Clear, "AND(IGUAL(pTipo, 1), IGUAL(pTipoRescisao, 1))");
  p.AddItemEntrada(kParamColetEmpresa, "Empresa", "CODIGOEMPRESA").SetRequired(true);
  for (auto [alias, caption] : {std::pair{kParamColetEstab, "Filial"}, std::pair{kParamColetClassifOrgan, "Organograma"},
                                std::pair{kParamColetContratos, "Contrato"}, std::pair{kParamColetSindicato, "Sindicato"}})
    p.AddItem(alias, caption, {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
        .SetExpressao(TnSlotExpressao::Enabled, "AND(IGUAL(pTipo, 1), VAZIO(pLote))")
        .SetExpressao(TnSlotExpressao::Clear, "NOT(AND(IGUAL(pTipo, 1), VAZIO(pLote)))");
  p.AddItem(kParamColetOpcaoFinalizar, "Finalizar", {TnTipoCampo::String, 20}, TnControleParam::CheckList)
      .SetNomesValores("Gerar Notificações=0;Listar Liquidos da Rescisão=2;Gerar Demonstrativo Rescisão=1;"
                       "Gerar Termo Rescisório do Contrato de Trabalho=3")
      .SetHint("Selecione para gerar as Notificações e ou Relatórios da Rescisao");
}

// ---------------------------------------------------------------- the panel

int TnRuvDPRescisaoColetivaSimul::Tipo() const {
  const TnpqParamItem& tipo = Params().Param(kParamColetTipo);
  return tipo.EhNulo() ? 0 : tipo.AsInteger();
}

int TnRuvDPRescisaoColetivaSimul::TipoRescisao() const {
  // An edit takes the kind of its batch (LerParametros); a new run the panel's.
  if (FTipo == kEditarSimulacao && FTipoRescisao > 0) return FTipoRescisao;
  const TnpqParamItem& tipo = Params().Param(kParamColetTipoRescisao);
  return tipo.EhNulo() ? 1 : tipo.AsInteger();
}

std::string TnRuvDPRescisaoColetivaSimul::FiltroLookupLote(std::string_view filtro) const {
  return FiltroLookupLoteSimulacao(filtro, Tipo(), TipoRescisao());
}

std::string TnRuvDPRescisaoColetivaSimul::PegarFiltroLote() { return FiltroLoteSimulacao(Tipo(), TipoRescisao()); }

// Every simulation is a new simulation batch, a complementary one of a
// single contract without a batch too (otherwise it would write nothing);
// an edit reruns the batch chosen.
void TnRuvDPRescisaoColetivaSimul::AlterarParametro(const std::string& alias) {
  if (IguaisSemCaixa(alias, kParamColetLote) || IguaisSemCaixa(alias, kParamColetTipo) ||
      IguaisSemCaixa(alias, kParamColetTipoRescisao)) {
    if (Tipo() == kSimularRescisao)
      FNovoLote = true;
    else
      FNovoLote = ApararEspacos(GetControlValues(kParamColetLote)).empty();
  }
  if (IguaisSemCaixa(alias, kParamColetOpcaoFinalizar) && !EhCloud()) AjustarOpcoesFinalizar();
}

void TnRuvDPRescisaoColetivaSimul::AjustarOpcoesFinalizar() {
  TnpqParamItem& opcoes = Param(kParamColetOpcaoFinalizar);
  const std::string marcadas = opcoes.Texto();
  const auto marcada = [&](char valor) {
    for (std::size_t i = 0; i < marcadas.size(); ++i)
      if (marcadas[i] == valor && (i == 0 || marcadas[i - 1] == ';') &&
          (i + 1 == marcadas.size() || marcadas[i + 1] == ';'))
        return true;
    return false;
  };
  opcoes.SetOpcaoHabilitada(kEntradaDemonstrativo, true);
  opcoes.SetOpcaoHabilitada(kEntradaTermoSimulado, true);
  const bool termo = marcada(kOpcaoTermoSimulado), demonstrativo = marcada(kOpcaoDemonstrativo);
  if (!termo && !demonstrativo) return;
  const char fora = termo ? kOpcaoDemonstrativo : kOpcaoTermoSimulado;
  std::string restantes;
  for (const std::string& v : SepararLista(marcadas, ';'))
    if (!(v.size() == 1 && v[0] == fora)) restantes += (restantes.empty() ? "" : ";") + v;
  if (restantes != marcadas) opcoes.SetAsString(restantes);
  opcoes.SetOpcaoHabilitada(termo ? kEntradaDemonstrativo : kEntradaTermoSimulado, false);
}

// ---------------------------------------------------------------- checks

// The grid is this run's once the wizard is built: before, the panel's
// reading leaves the count to the employee page's Next.
void TnRuvDPRescisaoColetivaSimul::ValidarComplementarSemLote() {
  if (Wizard() && FLote == 0 && Tipo() == kSimularRescisao && Complementar() && nClientDataSet().RecordCount() > 1)
    throw std::runtime_error(kMsgComplementarSemLote);
}

void TnRuvDPRescisaoColetivaSimul::ValidarLote() {
  if (FTipo == 0) return;
  ValidarComplementarSemLote();
  const std::string texto = std::string(ApararEspacos(GetControlValues(kParamColetLote)));
  if (texto.empty()) return;
  int numero = 0;
  if (const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), numero);
      erro != std::errc() || fim != texto.data() + texto.size())
    return;
  const TnParametros chave{{"E", FCodigoEmpresa}, {"L", numero}};
  const char* condicao = "CODIGOEMPRESA = :E AND LOTEAVPREVRESCCOLET = :L";
  const TnValor origem = PegarValorCampo("AVISOPREVRESCCOLET", "ORIGEM", condicao, chave);
  if (origem.EhNulo()) return;
  const TnValor estado = PegarValorCampo("AVISOPREVRESCCOLET", "ESTADO", condicao, chave);
  if (!estado.EhNulo() && origem.ComoInteger() == kOrigemLoteSimulacao && Tipo() == kSimularRescisao &&
      Complementar()) {
    if (!IguaisSemCaixa(TabAtiva(), "Parametros")) SetTabAtiva("Parametros");
    throw EnParam(kParamColetTipo, kMsgComplementarDeLoteSimulacao);
  }
}

void TnRuvDPRescisaoColetivaSimul::ValidarFuncionariosSelecionados() { ValidarComplementarSemLote(); }

void TnRuvDPRescisaoColetivaSimul::ValidarFuncionarioIncluido() {
  TnClientDataSet& grade = nClientDataSet();
  const TnValor demissao =
      PegarValorCampo("FUNCIONARIO", "DATADEM", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                      {{"E", FCodigoEmpresa}, {"C", grade.FieldByName("CodigoFuncContr").Valor()}});
  if (Tipo() == kSimularRescisao && Complementar()) {
    if (demissao.EhNulo()) throw std::runtime_error(kMsgSemRescisaoNormal);
  } else if (!demissao.EhNulo()) {
    throw std::runtime_error(kMsgRescisaoCadastrada);
  }
}

// ---------------------------------------------------------------- the wizard's data

void TnRuvDPRescisaoColetivaSimul::CarregarFuncionarios() {
  TnRuvDPRescisaoColetivaBase::CarregarFuncionarios();
  // A new complementary simulation is numbered after the worker's real
  // terminations as well: its terminations are written into RESCISAO
  // beside them before the run is undone.
  if (FTipo != kSimularRescisao || !Complementar()) return;
  TnClientDataSet& grade = nClientDataSet();
  if (grade.IsEmpty()) return;
  grade.First();
  const TnParametros chave{{"E", FCodigoEmpresa}, {"C", grade.FieldByName("CodigoFuncContr").Valor()}};
  const char* condicao = "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C";
  const int real = static_cast<int>(PegarProximoCodigoSomente("RESCISAO", "COMPLEMENTAR", condicao, chave));
  if (real <= FComplementar) return;
  FComplementar = static_cast<std::int16_t>(real);
  // The rows are the ones just loaded: no check of a typed row applies.
  FPermitirValidacoesBeforePost = false;
  for (grade.First(); !grade.Eof(); grade.Next()) {
    grade.Edit();
    grade.FieldByName("Complementar").DefinirValor(real);
    grade.Post();
  }
  FPermitirValidacoesBeforePost = true;
  grade.First();
}

std::string TnRuvDPRescisaoColetivaSimul::PegarSQLDadosLote() {
  return MontarSQLDadosLoteSimulacao(FTipo, TipoRescisao(), FLote);
}

std::string TnRuvDPRescisaoColetivaSimul::PegarSQLFuncionarios() {
  if (Tipo() == kSimularRescisao && Complementar()) return std::string(kSQLFuncionarios) + kCondicaoRescisaoNormal;
  return kSQLFuncionarios;
}

// The balances of the batch's simulation (its dates), latest first.
std::string TnRuvDPRescisaoColetivaSimul::PegarSQLSaldosLote() {
  return "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.SALFINAL, R.SALDOFGTS FROM RESCISAOSIMUL R WHERE "
         "R.CODIGOEMPRESA = :CODIGOEMPRESA AND EXISTS (SELECT 1 FROM AVISOPREVRESCCOLETFUNC AF JOIN AVISOPREVRESCCOLET "
         "A ON A.CODIGOEMPRESA = AF.CODIGOEMPRESA AND A.LOTEAVPREVRESCCOLET = AF.LOTEAVPREVRESCCOLET WHERE "
         "AF.CODIGOEMPRESA = R.CODIGOEMPRESA AND AF.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND AF.LOTEAVPREVRESCCOLET = "
         ":LOTE AND A.DATARESC = R.DATARESC AND A.DATAPGTORESC = R.DATAPGTORESC) ORDER BY R.CODIGOEMPRESA, "
         "R.CODIGOFUNCCONTR, R.COMPLEMENTAR DESC";
}

// The pay items typed in the previous run of the batch, offered again.
void TnRuvDPRescisaoColetivaSimul::CarregarDadosRescisaoMovimento(TnClientDataSet& movimento) {
  if (!movimento.IsEmpty() || FLote == 0 || FDataRescOrig.EhZero()) return;
  auto anteriores = ExecutarSQL(
      "SELECT M.* FROM RESCISAOMOVIMSIMUL M JOIN RESCISAOSIMUL R ON R.CODIGOEMPRESA = M.CODIGOEMPRESA AND "
      "R.CODIGOFUNCCONTR = M.CODIGOFUNCCONTR AND R.COMPLEMENTAR = M.COMPLEMENTAR AND R.DATARESC = M.DATARESC AND "
      "R.DATAPGTORESC = M.DATAPGTORESC JOIN AVISOPREVRESCCOLETFUNC AF ON AF.CODIGOEMPRESA = M.CODIGOEMPRESA AND "
      "AF.CODIGOFUNCCONTR = M.CODIGOFUNCCONTR WHERE M.CODIGOEMPRESA = :E AND AF.LOTEAVPREVRESCCOLET = :L AND "
      "R.TIPORESCISAO = :T AND M.DATARESC = :R AND M.DATAPGTORESC = :P ORDER BY M.CODIGOFUNCCONTR, M.CODIGOEVENTO, "
      "M.SEQ",
      {{"E", FCodigoEmpresa}, {"L", FLote}, {"T", FTipoRescisao}, {"R", FDataRescOrig}, {"P", FDataPgtoRescOrig}});
  movimento.DisableControls();
  struct TnReligar {
    TnClientDataSet& ds;
    ~TnReligar() { ds.EnableControls(); }
  } religar{movimento};
  for (anteriores->First(); !anteriores->Eof(); anteriores->Next()) {
    movimento.Append();
    for (int i = 0; i < movimento.FieldCount(); ++i) {
      TnField& campo = movimento.Fields(i);
      if (campo.Calculado() || campo.ReadOnly) continue;
      if (const TnField* origem = anteriores->FindField(campo.Nome())) campo.DefinirValor(origem->Valor());
    }
    movimento.Post();
  }
}

// ---------------------------------------------------------------- reports

std::string TnRuvDPRescisaoColetivaSimul::PegarRelatorioDemonstrativo(
    std::vector<std::pair<std::string, std::string>>& parametros) {
  parametros = {{"pEmpresaAtiva", std::to_string(FCodigoEmpresa)},
                {"pLote", std::to_string(FLote)},
                {"pComplementarCheck", std::to_string(FComplementar)},
                {"pCodigoFuncContr", FFuncs},
                {"pDemonstMed", "1"},
                {"pTipoEvento", "4;5;6"},
                {"pCopias", "1"},
                {"pSimulado", "1"},
                {"oStep_1", "1"}};
  return "nruvRRDemonstRescisaoSimul";
}

std::string TnRuvDPRescisaoColetivaSimul::PegarRelatorioTermoSimulado(std::vector<std::string>& lista) {
  lista = {kParamColetContratos, GetControlValues(kParamColetContratos)};
  return "nruvRRProcessoSimuladoTermoRescisaoCtroTrab";
}

void TnRuvDPRescisaoColetivaSimul::PegarTituloRelatorio(std::string& titulo, std::string& hint) {
  titulo = "Relatório Líquido de Rescisões";
  hint = "Exibe o relatório dos líquidos das rescisões dos funcionários selecionados";
}

// ---------------------------------------------------------------- the end of the run

void TnRuvDPRescisaoColetivaSimul::DepoisExecutar() {
  struct TnFimCursores {
    TnRuvDPRescisaoColetivaSimul& p;
    ~TnFimCursores() { p.LiberarCursores(); }
  } fim{*this};
  TnDMConexao& con = Contexto().Conexao();
  const int lote = FLote;
  if (FNovoLote) Execucao().GerarLote(kOrigemLoteSimulacao, FTipoRescisao);
  CarregarDadosCalculados();
  // The terminations, their effects and the batch above are undone.
  while (con.InTransaction(1)) con.RollBack(1);
  con.StartTransaction(1);
  FLote = lote;
  try {
    if (FNovoLote)
      GerarLoteSimulacao();
    else
      Execucao().AtualizarLote(FTipoRescisao);
    if (FTipo == kEditarSimulacao) ExcluirSimulacaoLote();
    GravarTabelasSimulacao();
    con.Commit(1);
  } catch (...) {
    if (con.InTransaction(1)) con.RollBack(1);
    throw;
  }
}

void TnRuvDPRescisaoColetivaSimul::CarregarDadosCalculados() {
  const TnParametros valores{{"E", FCodigoEmpresa},
                             {"L", FLote},
                             {"T", FTipoRescisao},
                             {"C", static_cast<int>(FComplementar)}};
  // Each statement is given the values it names.
  const auto ler = [&](const std::string& sql) {
    TnParametros seus;
    for (const std::string& nome : AnalisarParametros(sql).nomes) seus.Adicionar(nome, valores.Procurar(nome)->valor);
    return ExecutarSQL(sql, seus);
  };
  curRescisao = ler(Selecao("RESCISAO", "X", " AND X.TIPORESCISAO = :T AND X.COMPLEMENTAR = :C" + NoLote("X")));
  for (auto [cursor, tabela] : {std::pair{&curRescisaoMovim, "RESCISAOMOVIM"},
                                std::pair{&curRescisaoEvento, "RESCISAOEVENTO"},
                                std::pair{&curRescisaoRateio, "RESCISAORATEIO"}})
    *cursor = ler(Selecao(tabela, "X", " AND X.COMPLEMENTAR = :C" + NoLote("X")));
  if (FTipoRescisao != 1) return;
  curPeriodoAquis = ler(Selecao("PERIODOAQUIS", "X", " AND X.SITPERIODO = 3" + NoLote("X")));
  curReciboFerias = ler(Selecao("RECIBOFERIAS", "X", " AND X.TIPORECIBO = 3" + NoLote("X")));
  curFeriasEvento = ler(Selecao("FERIASEVENTO", "X", "" + NoLote("X") + DoReciboRescisao("X")));
  curCalculoProf = ler(Selecao("CALCULOPROF", "X", " AND X.COMPLEMENTAR = :C" + NoLote("X") + DaRescisao("X")));
  curReciboFeriasDiasDeson = ler(Selecao("RECIBOFERIASDIASDESCON", "X",
                                         "" + NoLote("X") + DoReciboRescisao("X") + DaRescisao("X")));
  curReciboFeriasParcelamento =
      ler(Selecao("RECIBOFERIAS", "X",
                  " AND X.TIPORECIBO IN (1, 2) AND X.SEQRECIBOFERIAS > 1 AND X.DATAPGTO > CURRENT_TIMESTAMP" +
                      NoLote("X")));
}

void TnRuvDPRescisaoColetivaSimul::GerarLoteSimulacao() {
  const bool normal = FTipoRescisao == 1;
  AdicionarResumo("");
  AdicionarResumo(normal ? "Gerando Lote para Simulação de Rescisões Normal..."
                         : "Gerando Lote para Simulação de Rescisões Complementar...",
                  TnCorResumo::Padrao, true);
  Execucao().GerarLote(kOrigemLoteSimulacao, FTipoRescisao);
  AdicionarResumo(normal ? "Lote da Simulação de Rescisões Normal gerado com sucesso"
                         : "Lote da Simulação de Rescisões Complementares gerado com sucesso");
}

// The batch's previous simulation, in every simulation table: each of its
// contracts' rows of the dates the batch had when it was chosen.
void TnRuvDPRescisaoColetivaSimul::ExcluirSimulacaoLote() {
  auto contratos = ExecutarSQL(
      "SELECT CODIGOFUNCCONTR FROM AVISOPREVRESCCOLETFUNC WHERE CODIGOEMPRESA = :E AND LOTEAVPREVRESCCOLET = :L",
      {{"E", FCodigoEmpresa}, {"L", FLote}});
  for (contratos->First(); !contratos->Eof(); contratos->Next())
    ExcluirSimulacaoRescisao({.empresa = FCodigoEmpresa,
                              .contrato = contratos->FieldByName("CODIGOFUNCCONTR").ComoInteger(),
                              .dataResc = FDataRescOrig,
                              .dataPgtoResc = FDataPgtoRescOrig});
}

void TnRuvDPRescisaoColetivaSimul::GravarTabelasSimulacao() {
  const std::vector<std::string> semUsuario = {"CODIGOUSUARIO", "DATAHORALCTO"};
  GravarTabela("RescisaoSimul", curRescisao.get(), {});
  GravarTabela("RescisaoMovimSimul", curRescisaoMovim.get(), {});
  GravarTabela("RescisaoEventoSimul", curRescisaoEvento.get(), semUsuario);
  GravarTabela("RescisaoRateioSimul", curRescisaoRateio.get(), {});
  if (FTipoRescisao != 1) return;
  GravarTabela("PeriodoAquisSimul", curPeriodoAquis.get(), {});
  GravarTabela("ReciboFeriasSimul", curReciboFerias.get(), {});
  GravarTabela("FeriasEventoSimul", curFeriasEvento.get(), semUsuario);
  GravarTabela("CalculoProfSimul", curCalculoProf.get(), {});
  // Its rows keep the simulation's two dates too: they are part of its key.
  GravarTabela("ReciboFeriasDiasDesconSimul", curReciboFeriasDiasDeson.get(), {});
  if (curReciboFeriasParcelamento && !curReciboFeriasParcelamento->IsEmpty()) {
    AdicionarResumo("");
    AdicionarResumo(kMsgAtencaoSimulacao, TnCorResumo::Vermelho, true);
    AdicionarResumo(kMsgReciboPagoDepois);
  }
}

void TnRuvDPRescisaoColetivaSimul::GravarTabela(const std::string& tabela, const TnClientDataSet* cursor,
                                                const std::vector<std::string>& deFora) {
  if (!cursor || cursor->IsEmpty()) return;
  const TnInsertSimulacao insert = MontarInsertSimulacao(tabela, *cursor, deFora);
  TnDMConexao& con = Contexto().Conexao();
  auto& linhas = const_cast<TnClientDataSet&>(*cursor);
  for (linhas.First(); !linhas.Eof(); linhas.Next()) {
    TnParametros valores;
    valores.Tipado("DataResc", TnValor(FDataRescisao), TnTipoCampo::Date);
    valores.Tipado("DataPgtoResc", TnValor(FDataPgtoResc), TnTipoCampo::Date);
    for (const TnField* campo : insert.campos) valores.Tipado(campo->Nome(), campo->Valor(), campo->DataType());
    con.Executar(insert.texto, valores);
  }
}

void TnRuvDPRescisaoColetivaSimul::LiberarCursores() {
  for (auto* cursor : {&curRescisao, &curRescisaoMovim, &curRescisaoEvento, &curRescisaoRateio, &curPeriodoAquis,
                       &curReciboFerias, &curFeriasEvento, &curCalculoProf, &curReciboFeriasParcelamento,
                       &curReciboFeriasDiasDeson})
    cursor->reset();
}

}  // namespace corvane

namespace nRuvDPRescisaoColetivaSimul_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPRescisaoColetivaSimul>(
                                           corvane::kFatosRescisaoColetivaSimul));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPRescisaoColetivaSimul_U

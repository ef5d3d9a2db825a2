#include "nRuvDPGerarDebitoIRRFOutRend_U.h"

#include <array>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nCodigoLivre_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

namespace {

// Its own right: the run deletes and rewrites the company's open debts.
constexpr TnFatosClasse kFatosGerarDebitoIRRFOutRend{.categoria = menu::kImpostosFederais,
                                                     .caption = "Gerar Débito IRRF"};

constexpr std::array<int, 4> kImpostosPeriodicos{8053, 5706, 3426, 9453};

constexpr const char* kPeriodoSemanal = "2";

// The free lines of the run: "F" workers (the establishment of their place
// on the payment date), "S" partners and "T" third parties (establishment 1).
constexpr const char* kFiltroLinhas =
    "I.CODIGOEMPRESA = :pCodigoEmpresa AND I.DATAPGTO BETWEEN :pDataInicial AND :pDataFinal "
    "AND I.CAMPOINFORME IN (1, 4, 6) AND I.VALORIRRF > 0 AND I.CHAVEDEBITOFED IS NULL ";
constexpr const char* kColunasLinha =
    "I.SEQ, I.CODIGOIMPOSTO, I.VARIACAOIMPOSTO, I.VALORIRRF, ";
constexpr const char* kJoinImposto =
    "LEFT JOIN IMPOSTO II ON II.CODIGOIMPOSTO = I.CODIGOIMPOSTO AND II.VARIACAOIMPOSTO = I.VARIACAOIMPOSTO ";

std::string SQLLinhas(const std::string& filtroContratos) {
  const std::string filtro = kFiltroLinhas, colunas = kColunasLinha, imposto = kJoinImposto;
  return "SELECT 'F' AS TIPO, I.CODIGOEMPRESA, I.CODIGOFUNCCONTR, " + colunas +
         "FP.NOMEFUNC, I.DATAPGTO, L.CODIGOESTAB, E.APELIDOESTAB, II.PERIODOAPURACAO "
         "FROM INFORMERENDIMENTOOUTREND I "
         "JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = I.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = I.CODIGOFUNCCONTR "
         "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
         "LEFT JOIN FUNCLOCAL L ON L.CODIGOEMPRESA = I.CODIGOEMPRESA AND L.CODIGOFUNCCONTR = I.CODIGOFUNCCONTR "
         "AND " +
         CondicaoVigente({.tabela = "FUNCLOCAL",
                          .coluna = "DATATRANSF",
                          .linha = "L",
                          .sub = "L2",
                          .chaves = ChavesContrato("I"),
                          .data = "I.DATAPGTO"}) +
         " LEFT JOIN ESTAB E ON E.CODIGOEMPRESA = I.CODIGOEMPRESA AND E.CODIGOESTAB = L.CODIGOESTAB " +
         imposto + "WHERE " + filtro +
         "AND I.TIPO = 1 AND (I.DATAPGTO >= F.DATATRANSFEMP OR F.DATATRANSFEMP IS NULL)" + filtroContratos +
         " UNION ALL "
         "SELECT 'S', I.CODIGOEMPRESA, I.CODIGOSOCIO, " + colunas +
         "S.NOMESOCIO, I.DATAPGTO, E.CODIGOESTAB, E.APELIDOESTAB, II.PERIODOAPURACAO "
         "FROM INFORMERENDIMENTOOUTREND I "
         "JOIN SOCIO S ON S.CODIGOEMPRESA = I.CODIGOEMPRESA AND S.CODIGOSOCIO = I.CODIGOSOCIO "
         "LEFT JOIN ESTAB E ON E.CODIGOEMPRESA = I.CODIGOEMPRESA AND E.CODIGOESTAB = 1 " +
         imposto + "WHERE " + filtro + "AND I.TIPO = 2"
         " UNION ALL "
         "SELECT 'T', I.CODIGOEMPRESA, I.CODIGOTERC, " + colunas +
         "T.NOMETERC, I.DATAPGTO, E.CODIGOESTAB, E.APELIDOESTAB, II.PERIODOAPURACAO "
         "FROM INFORMERENDIMENTOOUTREND I "
         "JOIN TERCEIRO T ON T.CODIGOTERC = I.CODIGOTERC "
         "LEFT JOIN ESTAB E ON E.CODIGOEMPRESA = I.CODIGOEMPRESA AND E.CODIGOESTAB = 1 " +
         imposto + "WHERE " + filtro + "AND I.TIPO = 3 ORDER BY 2, 3, 4, 5, 6, 7";
}

// The groupings of "pGeraDarf": the cdsTotal fields a line's group is found
// by. 1 and 5 per person, 4 per line, 6 per establishment, else per company.
const char* CamposGrupo(int tipoGeracao) {
  switch (tipoGeracao) {
    case 1:
    case 5:
      return "CodigoEmpresa;DataInicial;TipoPessoa;CodigoFuncContr;CodigoImposto;VariacaoImposto";
    case 4:
      return "CodigoEmpresa;DataInicial;Seq;CodigoImposto;VariacaoImposto";
    case 6:
      return "CodigoEmpresa;CodigoEstab;DataInicial;CodigoImposto;VariacaoImposto";
    default:
      return "CodigoEmpresa;DataInicial;CodigoImposto;VariacaoImposto";
  }
}

}  // namespace

bool EhImpostoPeriodico(int codigoImposto) {
  for (int c : kImpostosPeriodicos)
    if (c == codigoImposto) return true;
  return false;
}

TnJanela JanelaOutRend(TnData d, int codigoImposto, int periodoApuracao) {
  if (EmDezembroDe(d, 2007) || EmDezembroDe(d, 2006)) return JanelaDecendio(d);
  if (d < TnData::DeAnoMesDia(2005, 12, 31)) return JanelaSemana(d);
  if (EhImpostoPeriodico(codigoImposto)) {
    if (periodoApuracao == 2) return JanelaSemana(d);
    if (periodoApuracao == 3) return JanelaDecendio(d);
  }
  return {d.InicioDoMes(), d.FimDoMes()};
}

void TnRuvDPGerarDebitoIRRFOutRend::CriarParametros() {
  TnRuvDPGerarDebitoIRRF::CriarParametros();
  TnpqPowerParam& p = Params();
  const TnDefTipo inteiro{TnTipoCampo::Integer}, lista{TnTipoCampo::String, 100};
  p.AddItem("pCodigoEstab", "Estabelecimento", inteiro).SetValorPadrao("1").SetPosicao(2);
  p.AddItem("pFiltroData", "Filtrar", inteiro, TnControleParam::Combo)
      .SetNomesValores("Competência=1;Data Pagamento=2")
      .SetRequired(true)
      .SetHint("Informe por qual campo deseja filtrar os valores para geração dos débitos")
      .SetValorPadrao("1")
      .SetPosicao(3);
  p.Param(kParamDataInicial).SetPosicao(4);
  p.Param(kParamDataFinal).SetPosicao(5);
  p.AddItem("pGeraDarf", "Gerar Débito", inteiro, TnControleParam::Combo)
      .SetNomesValores("Funcionário=1;Tipo IRRF=2;Empresa=3;Tudo Separado=4;Funcionário+Tipo IRRF=5;Filial=6")
      .SetRequired(true)
      .SetHint("Informe como deseja gerar os débitos de IRRF")
      .SetValorPadrao("1")
      .SetPosicao(6);
  p.AddItem("pFormaGeracaoDarf", "Forma Geraração Darf", inteiro, TnControleParam::Combo)
      .SetNomesValores(
          "Empresa=1;Funcionário=2;Empresa Normal/Rescisão Func./Férias Func.=3;"
          "Empresa Normal/Rescisão Normal/Férias Func.=4;Empresa Normal/Rescisão Func./Férias Normal=5;Filial=6;"
          "Filial Normal/Rescisão Func./Férias Func.=7;Filial Normal/Rescisão Normal/Férias Func.=8;"
          "Filial Normal/Rescisão Func./Férias Normal=9")
      .SetValorPadrao("1")
      .SetPosicao(7);
  p.AddItem("pIRRFGerado", "IRRF Gerado", lista, TnControleParam::CheckList)
      .SetNomesValores("Sim=1;Não=0")
      .SetPosicao(8);
  p.AddItem("pOrigemIRRF", "Origem IRRF", lista, TnControleParam::CheckList)
      .SetNomesValores(
          "Cálculo Normal=1;Folha Complementar=2;Adiantamento Salarial=3;Vales=4;Férias Normais=5;"
          "Férias Coletivas=6;Diferença Férias=7;Rescisão Normal=8;Rescisão Complementar=9;"
          "Inform. Ficha Financeira=10;13º Salário=11;Adiantamento de Férias=12;Abono Salarial=13")
      .SetPosicao(9);
  p.AddItem("pTipoIRRF", "Tipo IRRF", lista, TnControleParam::CheckList)
      .SetNomesValores("Normal=1;Férias=2;13º Salário=3;Participação de Lucros=4;Devolução 13º Salário=5")
      .SetHint("Informe os tipos de IRRF que deseja gerar")
      .SetPosicao(10);
  p.AddItem("pCodigoFuncContr", "Contratos", {TnTipoCampo::String, 200}, TnControleParam::MultiSelecao)
      .SetPosicao(11);
  p.AddItem("pDarfAcumular", "Débitos a Acumular", {TnTipoCampo::String, 200}).SetPosicao(12);
}

void TnRuvDPGerarDebitoIRRFOutRend::Executar() {
  try {
    TnRuvDPGerarDebitoIRRF::Executar();
  } catch (...) {
    listaRegistros_.clear();
    throw;
  }
  listaRegistros_.clear();
  // The other-income screen is the income statements' own: absent here
  // without error until it is registered.
  AtualizarDM("TnRuvDMInformeRendimentoOutRend", "", 0);
}

void TnRuvDPGerarDebitoIRRFOutRend::AntesGeracao() {
  TnRuvDPGerarDebitoIRRF::AntesGeracao();
  listaRegistros_.clear();
}

std::string TnRuvDPGerarDebitoIRRFOutRend::GetChaveOrigemCtr() const {
  switch (FormaGeracaoDarf()) {
    case 1:
    case 3:
    case 4:
    case 5:
      return kChaveOrigemOutRendEmp;
    case 2: {
      std::string chave = kChaveOrigemOutRendFunc;
      const TnClientDataSet& t = const_cast<TnRuvDPGerarDebitoIRRFOutRend*>(this)->cdsTotal();
      if (t.IsEmpty() || t.Eof() || t.FieldByName("CodigoFuncContr").EhNulo()) return chave;
      char contrato[16];
      std::snprintf(contrato, sizeof contrato, "%010d", t.FieldByName("CodigoFuncContr").ComoInteger());
      return chave + contrato;
    }
    case 6:
    case 7:
    case 8:
    case 9:
      return kChaveOrigemOutRendFil;
    default:
      return {};
  }
}

void TnRuvDPGerarDebitoIRRFOutRend::CriarCamposDebito(TnClientDataSet& debito) {
  TnRuvDPGerarDebitoIRRF::CriarCamposDebito(debito);
  debito.AdicionarCampo("CHAVEPROPOSTA", {TnTipoCampo::Integer});
}

void TnRuvDPGerarDebitoIRRFOutRend::CarregarDados() {
  TnRuvDPGerarDebitoIRRF::CarregarDados();
  SetValorMinimoRecolhimento(PegarValorMinimoRecolhimento());
  TnClientDataSet& t = cdsTotal();
  t.SetIndexFieldNames(CamposGrupo(TipoGeracao()));
  contadorChave_ = PegarProximoCodigoInt(Contexto().Conexao(), "DEBITOFEDERAL", "CHAVEDEBITOFED - 1",
                                         "CODIGOEMPRESA = :E", TnParametros{{"E", CodigoEmpresa()}}, 0);
  auto curIRRF = Contexto().Conexao().Abrir(
      SQLLinhas(CodigoFuncContrFiltro()),
      TnParametros{{"pCodigoEmpresa", CodigoEmpresa()}, {"pDataInicial", DataInicial()}, {"pDataFinal", DataFinal()}});
  for (curIRRF->First(); !curIRRF->Eof(); curIRRF->Next())
    if (!ForaDoFiltroGerado(*curIRRF)) AgruparLinha(*curIRRF);
  // The groups are staged in the order they were first met.
  t.SetIndexFieldNames("ChaveDebitoFed");
}

// The relation of generated lines is loaded by nothing yet: without it
// every line counts.
bool TnRuvDPGerarDebitoIRRFOutRend::ForaDoFiltroGerado(const TnClientDataSet& linha) {
  TnClientDataSet* gerados = curRelac();
  if (Gerado() == "Todos" || !gerados) return false;
  const bool achou = gerados->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ",
                                     {linha.Fields(1).Valor(), linha.Fields(2).Valor(), linha.Fields(3).Valor()});
  return Gerado() == "Não" ? achou : !achou;
}

// Columns of a line: 0 TIPO, 1 company, 2 person, 3 SEQ, 4 tax, 5 variation,
// 6 VALORIRRF, 7 name, 8 DATAPGTO, 9 establishment, 10 its short name,
// 11 PERIODOAPURACAO.
void TnRuvDPGerarDebitoIRRFOutRend::AgruparLinha(const TnClientDataSet& linha) {
  TnClientDataSet& t = cdsTotal();
  const int imposto = linha.Fields(4).ComoInteger(), variacao = linha.Fields(5).ComoInteger();
  const auto [inicio, fim] = JanelaOutRend(linha.Fields(8).ComoData(), imposto, InteiroOuZero(linha.Fields(11)));
  const int estab = FormaGeracaoDarf() < 6 ? CodigoEstab() : InteiroOuZero(linha.Fields(9));
  const TnValor pessoa = linha.Fields(2).Valor(), seq = linha.Fields(3).Valor();
  const std::map<std::string, TnValor> chave{{"CodigoEmpresa", CodigoEmpresa()}, {"DataInicial", inicio},
                                             {"TipoPessoa", linha.Fields(0).ComoString()},
                                             {"CodigoFuncContr", pessoa}, {"Seq", seq},
                                             {"CodigoEstab", estab}, {"CodigoImposto", imposto},
                                             {"VariacaoImposto", variacao}};
  const std::string campos = CamposGrupo(TipoGeracao());
  TnValores valores;
  for (std::size_t de = 0; de <= campos.size();) {
    const std::size_t ate = std::min(campos.find(';', de), campos.size());
    valores.push_back(chave.at(campos.substr(de, ate - de)));
    de = ate + 1;
  }
  const bool novo = !t.Locate(campos, valores);
  if (novo) {
    t.Append();
    t.FieldByName("Valor").DefinirValor(TnDecimal());
    t.FieldByName("ChaveDebitoFed").DefinirValor(++contadorChave_);
  } else {
    t.Edit();
  }
  if (TipoGeracao() == 1) t.FieldByName("Observ").DefinirValor(linha.Fields(7).ComoString().substr(0, 50));
  if (TipoGeracao() == 6) t.FieldByName("Observ").DefinirValor(linha.Fields(10).ComoString().substr(0, 50));
  t.FieldByName("CodigoEmpresa").DefinirValor(CodigoEmpresa());
  t.FieldByName("TipoPessoa").DefinirValor(linha.Fields(0).ComoString());
  t.FieldByName("CodigoFuncContr").DefinirValor(pessoa);
  t.FieldByName("Seq").DefinirValor(seq);
  t.FieldByName("CodigoEstab").DefinirValor(estab);
  t.FieldByName("DataInicial").DefinirValor(inicio);
  t.FieldByName("DataFinal").DefinirValor(fim);
  const TnDecimal valor = DecimalOuZero(t.FieldByName("Valor")) + DecimalOuZero(linha.Fields(6));
  t.FieldByName("Valor").DefinirValor(valor);
  t.FieldByName("FormaDebito").DefinirValor(static_cast<std::int16_t>(valor >= ValorMinimoRecolhimento() ? 0 : 1));
  t.FieldByName("CodigoImposto").DefinirValor(imposto);
  t.FieldByName("VariacaoImposto").DefinirValor(variacao);
  const std::int64_t chaveDebito = t.FieldByName("ChaveDebitoFed").ComoInt64();
  t.Post();
  listaRegistros_.push_back({CodigoEmpresa(), seq.ComoInteger(), chaveDebito});
}

void TnRuvDPGerarDebitoIRRFOutRend::GerarDebito() {
  TnRuvDPGerarDebitoIRRF::GerarDebito();
  TnClientDataSet& d = cdsDebito();
  for (d.First(); !d.Eof(); d.Next()) {
    d.Edit();
    d.FieldByName("CHAVEPROPOSTA").DefinirValor(d.FieldByName(GetCampoChaveDebito()).Valor());
    d.Post();
  }
}

// A group's debt written under another key than the one proposed (taken
// meanwhile by another connection) takes its lines along.
void TnRuvDPGerarDebitoIRRFOutRend::GravarDebito() {
  TnRuvDPGerarDebitoIRRF::GravarDebito();
  std::map<std::int64_t, std::int64_t> gravada;
  TnClientDataSet& d = cdsDebito();
  for (d.First(); !d.Eof(); d.Next())
    gravada[d.FieldByName("CHAVEPROPOSTA").ComoInt64()] = d.FieldByName(GetCampoChaveDebito()).ComoInt64();
  for (const TnDadosOutRend& r : listaRegistros_) {
    const auto k = gravada.find(r.ChaveDebito);
    Contexto().Conexao().Executar(
        "UPDATE INFORMERENDIMENTOOUTREND SET CHAVEDEBITOFED = :pCHAVEDEBITOFED WHERE CODIGOEMPRESA = :pCodigoEmpresa "
        "AND SEQ = :pSEQ",
        TnParametros{{"pCHAVEDEBITOFED", k == gravada.end() ? r.ChaveDebito : k->second},
                     {"pCodigoEmpresa", r.CodigoEmpresa},
                     {"pSEQ", r.Seq}});
  }
}

void TnRuvDPGerarDebitoIRRFOutRend::ExcluirDebito() {
  if (GetChaveOrigemCtr().empty()) return;
  ExcluirDebitosAbertos(DataInicial(), DataFinal());
}

void TnRuvDPGerarDebitoIRRFOutRend::AoExcluirDebito(std::int64_t chave) {
  Contexto().Conexao().Executar(
      "UPDATE INFORMERENDIMENTOOUTREND SET CHAVEDEBITOFED = NULL WHERE CHAVEDEBITOFED = :CHAVEDEBITOFED "
      "AND CODIGOEMPRESA = :CODIGOEMPRESA",
      TnParametros{{"CHAVEDEBITOFED", chave}, {"CODIGOEMPRESA", CodigoEmpresa()}});
}

void TnRuvDPGerarDebitoIRRFOutRend::ValidarPerido(int codigoEmpresa, int /*codigoEstab*/, int /*tipo*/,
                                                  TnData /*dataInicial*/, TnData dataFinal) {
  if (!Contexto()
           .Conexao()
           .Abrir("SELECT I.SEQ FROM " + GetNomeTabelaValidar() +
                      " I WHERE I.CODIGOEMPRESA = :pCodigoEmpresa AND I.DATAPGTO > :pData "
                      "AND I.CHAVEDEBITOFED IS NOT NULL",
                  TnParametros{{"pCodigoEmpresa", codigoEmpresa}, {"pData", dataFinal}}, 1)
           ->IsEmpty())
    throw std::runtime_error(kMsgCalculosSuperiores + dataFinal.ParaTextoBR());
}

}  // namespace corvane

namespace nRuvDPGerarDebitoIRRFOutRend_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPGerarDebitoIRRFOutRend>(
                                           corvane::kFatosGerarDebitoIRRFOutRend));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPGerarDebitoIRRFOutRend_U

#include "nFuncionarioINSTeste_U.h"

#include <map>
#include <memory>
#include <string>

#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane::teste {
namespace nRuvDMFuncionarioINSHistoricos_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using namespace fw;
using namespace fw::teste;

// The writers of the history rows, called on the row of a worker typed as a
// clerk types one, inside a transaction each case rolls back.
class RuvDMFuncionarioINSHistoricosTeste : public TnFuncionarioINSTeste {
 protected:
  // A new worker typed from start to end on the screen, as the provider
  // gets the row; `mais` is typed after the rest.
  TnRuvDMFuncionarioINS& Registrado(const TnParesCampo& mais = {}) {
    TnParesCampo campos = CamposNovoFuncionario();
    for (const auto& par : mais) campos.push_back(par);
    auto& dm = Cadastro();
    // The checks before posting are the save's business, not the writers':
    // the row goes to the writers as typed.
    Erro([&] { Digitar(dm, campos); });
    contrato_ = dm.nClientDataSet().FieldByName("CODIGOFUNCCONTR").ComoString();
    ComoAplicada(dm.nClientDataSet(), {}, true);
    return dm;
  }
  // The screen's row as the provider applies it: inserted, or read and then
  // changed by `mudancas`.
  void ComoAplicada(const TnClientDataSet& tela, const std::map<std::string, TnValor>& mudancas, bool nova) {
    linha_ = std::make_unique<TnClientDataSet>();
    TnValores valores;
    for (const TnCampoDef& def : tela.DefinicoesCampos()) {
      if (def.kind != TnFieldKind::fkData) continue;
      linha_->AdicionarCampo(def.nome, def.tipo);
      valores.push_back(tela.FieldByName(def.nome).Valor());
    }
    linha_->CreateDataSet();
    if (nova) {
      linha_->Append();
      for (int i = 0; i < linha_->FieldCount(); ++i) linha_->Fields(i).DefinirValor(valores[static_cast<size_t>(i)]);
    } else {
      linha_->AdicionarLinha(valores);
      linha_->First();
      linha_->Edit();
    }
    for (const auto& [campo, valor] : mudancas) linha_->FieldByName(campo).DefinirValor(valor);
    linha_->Post();
    delta_ = std::make_unique<TnDelta>(*linha_);
    delta_->First();
  }
  TnDelta& Delta() { return *delta_; }
  // The rows of the typed contract: "SELECT <colunas> FROM <tabela>" of it.
  std::string DoContrato(const std::string& tabela, const std::string& colunas, const std::string& ordem = {}) {
    return Linhas("SELECT " + colunas + " FROM " + tabela + " WHERE CODIGOEMPRESA = " + std::to_string(kEmpresaDemo) +
                  " AND CODIGOFUNCCONTR = " + contrato_ + (ordem.empty() ? "" : " ORDER BY " + ordem));
  }
  void TearDown() override {
    if (iniciado_ && Conexao().InTransaction()) Conexao().RollBack();
    TnFuncionarioINSTeste::TearDown();
  }

  std::unique_ptr<TnClientDataSet> linha_;
  std::unique_ptr<TnDelta> delta_;
  std::string contrato_;
};

// Each kind's first row of a new worker: dated at admission, with the typed
// codes; nothing of it outlives the rollback.
TEST_P(RuvDMFuncionarioINSHistoricosTeste, CadaHistoricoGravaSuaPrimeiraLinha) {
  auto& dm = Registrado({{"CODIGOESCVT", "1"}, {"CODIGOQUALIF", "1"}, {"CODIGOESTABIL", "1"},
                         {"CODIGOESCALAREFEICAO", "1"}, {"CODIGOSEGURO", "0"}, {"CODIGOSEGUROPROP", "0"}});
  // What the step before posting numbers, and the salary of a company
  // without salary tables.
  ComoAplicada(dm.nClientDataSet(), {{"SEQ", 1}, {"VALORSAL", Dec("2500.00")}}, true);
  struct Caso {
    TTabela tipo;
    const char* chave;
    const char* colunas;
    std::string esperado;
  };
  const std::vector<Caso> casos = {
      {TTabela::ttFUNCCARGO, "CODIGOCARGO", "DATAINICIAL, CODIGOCARGO, ORIGEMDADO", "02/03/2026,3,2;"},
      {TTabela::ttFUNCLEGAIS, "DATAINICIAL", "DATAINICIAL", "02/03/2026;"},
      {TTabela::ttFUNCLOCAL, "DataTransf", "DATATRANSF, CODIGOESTAB, CLASSIFORGAN, TIPOTRANSF, TIPOAFASTSEFIP",
       "02/03/2026,1,1,1,;"},
      {TTabela::ttFUNCESCALA, "DATAINICIAL", "DATAINICIAL, CODIGOESCALA, REGIMEJOR", "02/03/2026,2,1;"},
      {TTabela::ttFUNCSALARIO, "DATAINICIAL", "DATAINICIAL, TIPOSALARIO, VALORSAL, PERCAUMENTO, DATAEFEITO",
       "02/03/2026,1,2500.00,0.000000,;"},
      {TTabela::ttFUNCSINDICATO, "DATAINICIAL", "DATAINICIAL, CODIGOSIND", "02/03/2026,1;"},
      {TTabela::ttFUNCSEGURO, "DATAINICIAL", "DATAINICIAL, CODIGOSEGURO", "02/03/2026,0;"},
      {TTabela::ttFUNCSEGUROPROP, "DATAINICIAL", "DATAINICIAL, CODIGOSEGURO", "02/03/2026,0;"},
      {TTabela::ttFUNCESCALAVALETRANSP, "DATAINICIAL", "DATAINICIAL, CODIGOESCVT", "02/03/2026,1;"},
      {TTabela::ttFUNCCTPS, "DATAINICIAL", "DATAINICIAL, UTILIZACARTEIRADIGITAL, NUMEROCTPS, SERIECTPS",
       "02/03/2026,1,5299822,4725;"},
      {TTabela::ttFUNCESCALAVALEREFEICAO, "DATAINICIAL", "DATAINICIAL, CODIGOESCALAREFEICAO", "02/03/2026,1;"},
      {TTabela::ttFUNCESTABIL, "DATAINICIAL", "DATAINICIAL, CODIGOESTABIL, DATAFINAL", "02/03/2026,1,31/12/2099;"},
      {TTabela::ttFUNCQUALIF, "DATAINICIAL", "DATAINICIAL, CODIGOQUALIF, DATAFINAL", "02/03/2026,1,31/12/2099;"},
      {TTabela::ttFUNCADICIONAL, "DATAINICIAL", "DATAINICIAL, AGENTENOCIVO, PERCTRANSF", "02/03/2026,00,0.00;"},
      {TTabela::ttFUNCLOCALCTB, "DataOpcao", "DATAOPCAO, CODIGOLOCALCTB", "02/03/2026,0;"},
  };
  Conexao().StartTransaction();
  for (const auto& c : casos) {
    EXPECT_EQ(Erro([&] { dm.Historicos().GravarHistorico(Delta(), c.tipo, c.chave); }), "") << TabelaToStr(c.tipo);
    EXPECT_EQ(DoContrato(TabelaToStr(c.tipo), c.colunas), c.esperado) << TabelaToStr(c.tipo);
  }
  // The job title and the schedule the row names become the company's.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CARGOEMPRESA WHERE CODIGOEMPRESA = " + std::to_string(kEmpresaDemo) +
                   " AND CODIGOCARGO = 3"),
            "1;");
  Conexao().RollBack();
  for (const auto& c : casos) EXPECT_EQ(DoContrato(TabelaToStr(c.tipo), "COUNT(*)"), "0;") << TabelaToStr(c.tipo);
}

// What a parameter takes from the row: the row's own null, an empty text as
// null, a text that is no number as the field's error.
TEST_P(RuvDMFuncionarioINSHistoricosTeste, ParametroLigadoDoCampo) {
  auto& dm = Registrado();
  Delta().SetNewValue(Delta().IndiceCampo("NUMEROPROCESSO"), TnValor(""));
  TnParametros p;
  dm.Historicos().AtribuirParametro(p, "NOME", Delta(), "NOMEFUNCGRAVA");
  EXPECT_EQ(p.Procurar("NOME")->valor.ComoString(), "Fernanda Alves");
  dm.Historicos().AtribuirParametro(p, "PROC", Delta(), "NUMEROPROCESSO");
  EXPECT_TRUE(p.Procurar("PROC")->valor.EhNulo());
  EXPECT_EQ(p.Procurar("PROC")->tipo, TnTipoCampo::String);
  dm.Historicos().AtribuirParametro(p, "PAI", Delta(), "PAI");
  EXPECT_TRUE(p.Procurar("PAI")->valor.EhNulo());
  dm.Historicos().AtribuirParametro(p, "ESCALA", Delta(), "CODIGOESCALA", TnTipoCampo::Integer);
  EXPECT_EQ(p.Procurar("ESCALA")->valor, TnValor(2));
  EXPECT_EQ(Erro([&] { dm.Historicos().AtribuirParametro(p, "X", Delta(), "NOMEFUNCGRAVA", TnTipoCampo::Integer); }),
            std::string("NOMEFUNCGRAVA: \"Fernanda Alves\"") + kMsgValorNaoConverteINS);
  // A field the screen clears is bound as a null of its type.
  const int i = Delta().IndiceCampo("CODIGOESCALA");
  Delta().SetNewValue(i, TnValor());
  dm.Historicos().AtribuirParametro(p, "ESCALA", Delta(), "CODIGOESCALA");
  EXPECT_TRUE(p.Procurar("ESCALA")->valor.EhNulo());
  EXPECT_EQ(p.Procurar("ESCALA")->tipo, dm.nClientDataSet().FieldByName("CODIGOESCALA").DataType());
}

TEST_P(RuvDMFuncionarioINSHistoricosTeste, UpdateSoDasColunasLigadas) {
  TnParametros p;
  p.Adicionar("CODIGOEMPRESA", 1).Adicionar("CODIGOFUNCCONTR", 2).Adicionar("DATAINICIAL", Data("02/03/2026"));
  p.Adicionar("CODIGOCARGO", 3).Adicionar("ORIGEMDADO", 2);
  EXPECT_EQ(TnHistoricosFuncionarioCompleto::MontarUpdateHistorico(TTabela::ttFUNCCARGO, "DATAINICIAL", p),
            "UPDATE FUNCCARGO SET CODIGOCARGO = :CODIGOCARGO, ORIGEMDADO = :ORIGEMDADO WHERE CODIGOEMPRESA = "
            ":CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND DATAINICIAL = :DATAINICIAL");
  EXPECT_EQ(TnHistoricosFuncionarioCompleto::MontarUpdateHistorico(TTabela::ttFUNCPIX, "", p),
            "UPDATE FUNCPIX SET DATAINICIAL = :DATAINICIAL, CODIGOCARGO = :CODIGOCARGO, ORIGEMDADO = :ORIGEMDADO "
            "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR");
}

// The update keeps what the screen does not carry (another screen's
// columns) and touches only the row of its date.
TEST_P(RuvDMFuncionarioINSHistoricosTeste, AtualizacaoMudaSoOQueATelaLiga) {
  auto& dm = Registrado();
  const int contrato = std::stoi(contrato_);
  for (const char* data : {"01/01/2026", "02/03/2026"})
    Semear("FUNCCARGO", {{"CODIGOEMPRESA", kEmpresaDemo}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", Data(data)},
                         {"CODIGOCARGO", 1}, {"CODIGOFUNCAO", 0}, {"CODIGOMOTIVO", 0}, {"MOTIVOALTERACAO", 5},
                         {"TIPOALTERACAOESOCIAL", 1}, {"ORIGEMDADO", 1}});
  Conexao().StartTransaction();
  EXPECT_EQ(Erro([&] { dm.Historicos().GravarHistoricoTabela(Delta(), TTabela::ttFUNCCARGO, true); }), "");
  EXPECT_EQ(DoContrato("FUNCCARGO", "DATAINICIAL, CODIGOCARGO, MOTIVOALTERACAO, TIPOALTERACAOESOCIAL, ORIGEMDADO",
                       "DATAINICIAL"),
            "01/01/2026,1,5,1,1;02/03/2026,3,5,1,2;");
  Conexao().RollBack();
}

// The PIX key is one row per contract: a second write replaces it, and only
// the contract's own; a worker without a PIX type has none.
TEST_P(RuvDMFuncionarioINSHistoricosTeste, PixDoContratoInseridoESubstituido) {
  auto& dm = Registrado();
  for (const auto& [campo, valor] : {std::pair{"TIPOPIX", TnValor(1)}, {"TIPOCHAVEPIX", TnValor("01")},
                                     {"CHAVEPIX", TnValor("52998224725")}})
    Delta().SetNewValue(Delta().IndiceCampo(campo), valor);
  const int outro = std::stoi(contrato_) + 1;
  Semear("FUNCPIX", {{"CODIGOEMPRESA", kEmpresaDemo}, {"CODIGOFUNCCONTR", outro}, {"TIPOPIX", 2},
                     {"CHAVEPIX", "outra"}});
  Conexao().StartTransaction();
  EXPECT_EQ(Erro([&] { dm.Historicos().GravarHistorico(Delta(), TTabela::ttFUNCPIX, ""); }), "");
  EXPECT_EQ(DoContrato("FUNCPIX", "TIPOPIX, TIPOCHAVEPIX, CHAVEPIX"), "1,01,52998224725;");
  Delta().SetNewValue(Delta().IndiceCampo("CHAVEPIX"), TnValor("fernanda@exemplo.com"));
  EXPECT_EQ(Erro([&] { dm.Historicos().GravarHistorico(Delta(), TTabela::ttFUNCPIX, ""); }), "");
  EXPECT_EQ(DoContrato("FUNCPIX", "TIPOPIX, TIPOCHAVEPIX, CHAVEPIX"), "1,01,fernanda@exemplo.com;");
  // A cleared type takes the key away.
  Delta().SetNewValue(Delta().IndiceCampo("TIPOPIX"), TnValor());
  EXPECT_EQ(Erro([&] { dm.Historicos().GravarHistorico(Delta(), TTabela::ttFUNCPIX, ""); }), "");
  EXPECT_EQ(DoContrato("FUNCPIX", "COUNT(*)"), "0;");
  EXPECT_EQ(Linhas("SELECT CHAVEPIX FROM FUNCPIX WHERE CODIGOFUNCCONTR = " + std::to_string(outro)), "outra;");
  Conexao().RollBack();
}

// The parents typed on the screen become dependants of kinship "03", born
// 01/01/1900, numbered from 1; an empty name adds none.
TEST_P(RuvDMFuncionarioINSHistoricosTeste, PaisComoDependentes) {
  auto& dm = Registrado();
  const std::string colunas = "CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO, DATANASC";
  Conexao().StartTransaction();
  EXPECT_EQ(Erro([&] { dm.Historicos().GravarDependentes(Delta(), false); }), "");
  EXPECT_EQ(DoContrato("DEPENDENTE", colunas, "CODIGODEPEND"), "1,Maria Alves,03,2,01/01/1900;");
  Conexao().RollBack();
  Delta().SetNewValue(Delta().IndiceCampo("PAI"), TnValor("  José Alves "));
  Conexao().StartTransaction();
  EXPECT_EQ(Erro([&] { dm.Historicos().GravarDependentes(Delta(), false); }), "");
  EXPECT_EQ(DoContrato("DEPENDENTE", colunas, "CODIGODEPEND"),
            "1,Maria Alves,03,2,01/01/1900;2,José Alves,03,1,01/01/1900;");
  Conexao().RollBack();
}

// An intermittent worker's first convocation, with the work place typed in
// the "...LOCAL" fields; any other worker, or one without a convocation,
// has none.
TEST_P(RuvDMFuncionarioINSHistoricosTeste, ConvocacaoDoIntermitente) {
  auto& dm = Registrado();
  const std::map<std::string, TnValor> convocacao = {
      {"CODIGOCONVOCACAO", 7},         {"DATACONVOCACAO", Data("27/02/2026")}, {"DATAPAGAMENTO", Data("05/04/2026")},
      {"SITUACAO", 1},                 {"STATUS", 0},                          {"INDICATIVOLOCAL", 1},
      {"CODIGOTIPOLOGRADLOCAL", 1},    {"LOGRADOURO", "Rua do Porto"},         {"SIGLAESTADOLOCAL", "RJ"},
      {"CODIGOMUNICLOCAL", 2}};
  struct Caso {
    int categoria;
    bool comConvocacao;
    std::string esperado;
  };
  for (const Caso& c : {Caso{101, true, ""}, Caso{111, false, ""}, Caso{111, true, "7,Rua do Porto,1,RJ,2,2;"}}) {
    auto mudancas = c.comConvocacao ? convocacao : std::map<std::string, TnValor>{};
    mudancas["CATEGESOCIAL"] = c.categoria;
    ComoAplicada(dm.nClientDataSet(), mudancas, true);
    Conexao().StartTransaction();
    EXPECT_EQ(Erro([&] { dm.Historicos().GravarHistorico(Delta(), TTabela::ttFUNCCONTRINTERMITENTE, "CodigoConvocacao"); }), "");
    EXPECT_EQ(DoContrato("FUNCCONTRINTERMITENTE",
                         "CODIGOCONVOCACAO, LOGRADOURO, CODIGOTIPOLOGRAD, SIGLAESTADO, CODIGOMUNIC, ORIGEMDADO"),
              c.esperado)
        << c.categoria << " " << c.comConvocacao;
    Conexao().RollBack();
  }
}

// An intermittent worker paid otherwise than by the hour is asked about;
// "Não" cancels and writes no salary.
TEST_P(RuvDMFuncionarioINSHistoricosTeste, SalarioDoIntermitentePergunta) {
  auto& dm = Registrado();
  ComoAplicada(dm.nClientDataSet(), {{"CATEGESOCIAL", 111}, {"TIPOSALARIO", 1}, {"SEQ", 1}}, true);
  for (const auto& [resposta, esperado] : {std::pair{"Não", std::string(kCancelado)}, {"Sim", std::string()}}) {
    auto& roteiro = Responder({resposta});
    Conexao().StartTransaction();
    EXPECT_EQ(Erro([&] { dm.Historicos().GravarHistoricoTabela(Delta(), TTabela::ttFUNCSALARIO, false); }), esperado);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaTipoSalarioIntermitente);
    EXPECT_EQ(DoContrato("FUNCSALARIO", "COUNT(*)"), esperado.empty() ? "1;" : "0;") << resposta;
    Conexao().RollBack();
  }
}

// A contract loaded for editing: an unchanged history gets no row, a changed
// one a row at the registration's date (or its latest row when that row
// already starts on it).
TEST_P(RuvDMFuncionarioINSHistoricosTeste, ContratoExistenteSoGravaOQueMudou) {
  // An old job title of a higher code: the latest row is still the latest by date.
  Semear("FUNCCARGO", {{"CODIGOEMPRESA", kEmpresaDemo}, {"CODIGOFUNCCONTR", 2}, {"DATAINICIAL", Data("01/01/2020")},
                       {"CODIGOCARGO", 99}, {"CODIGOFUNCAO", 0}, {"CODIGOMOTIVO", 0}, {"ORIGEMDADO", 1}});
  auto& dm = Cadastro();
  ASSERT_TRUE(dm.Carga().CarregarFuncionarioCompleto(kEmpresaDemo, 2));
  contrato_ = "2";
  const std::string cargos = DoContrato("FUNCCARGO", "DATAINICIAL, CODIGOCARGO", "DATAINICIAL");
  const std::string escalas = DoContrato("FUNCESCALA", "DATAINICIAL, CODIGOESCALA", "DATAINICIAL");
  const std::string cadastro = TnValor(dm.nClientDataSet().FieldByName("DATAHORACADAST").ComoData()).ComoString();
  // The post stamps the row as typed now; that alone is no change.
  ComoAplicada(dm.nClientDataSet(),
               {{"CODIGOESCALA", TnValor(2)}, {"TEMPOPARCIAL", TnValor(0)}, {"ORIGEMDADO", TnValor(2)},
                {"CODIGOUSUARIO", TnValor(7)}, {"DATAHORALCTO", TnValor(TnDataHora::Agora())}},
               false);
  TnDelta& delta = Delta();
  Conexao().StartTransaction();
  EXPECT_EQ(Erro([&] { dm.Historicos().GravarHistorico(delta, TTabela::ttFUNCCARGO, "CODIGOCARGO"); }), "");
  EXPECT_EQ(DoContrato("FUNCCARGO", "DATAINICIAL, CODIGOCARGO", "DATAINICIAL"), cargos);
  EXPECT_EQ(Erro([&] { dm.Historicos().GravarHistorico(delta, TTabela::ttFUNCESCALA, "DATAINICIAL"); }), "");
  EXPECT_EQ(DoContrato("FUNCESCALA", "DATAINICIAL, CODIGOESCALA", "DATAINICIAL"),
            escalas + cadastro + ",2;");
  // Saved again: the latest row is the screen's now, nothing is written.
  EXPECT_EQ(Erro([&] { dm.Historicos().GravarHistorico(delta, TTabela::ttFUNCESCALA, "DATAINICIAL"); }), "");
  EXPECT_EQ(DoContrato("FUNCESCALA", "DATAINICIAL, CODIGOESCALA", "DATAINICIAL"),
            escalas + cadastro + ",2;");
  Conexao().RollBack();
}

// A writer that fails leaves nothing of the save: what the writers before it
// wrote goes with the rollback, the accounting location 0 among it.
TEST_P(RuvDMFuncionarioINSHistoricosTeste, FalhaNaoDeixaNadaGravado) {
  auto& dm = Registrado();
  Conexao().Executar("DELETE FROM LOCALCONTABIL WHERE CODIGOEMPRESA = :E AND CODIGOLOCALCTB = 0",
                     TnParametros{{"E", kEmpresaDemo}});
  Conexao().StartTransaction();
  const std::string erro = Erro([&] {
    dm.Historicos().GravarHistorico(Delta(), TTabela::ttFUNCCARGO, "CODIGOCARGO");
    dm.Historicos().GravarHistorico(Delta(), TTabela::ttFUNCLOCALCTB, "DataOpcao");
    // The same first row again: the key refuses it.
    dm.Historicos().GravarHistoricoTabela(Delta(), TTabela::ttFUNCCARGO, false);
  });
  EXPECT_NE(erro, "");
  EXPECT_TRUE(Conexao().InTransaction());
  Conexao().RollBack();
  EXPECT_EQ(DoContrato("FUNCCARGO", "COUNT(*)"), "0;");
  EXPECT_EQ(DoContrato("FUNCLOCALCTB", "COUNT(*)"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LOCALCONTABIL WHERE CODIGOLOCALCTB = 0 AND CODIGOEMPRESA = " +
                   std::to_string(kEmpresaDemo)),
            "0;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncionarioINSHistoricosTeste);

}  // namespace
}  // namespace nRuvDMFuncionarioINSHistoricos_U_test
}  // namespace corvane::teste

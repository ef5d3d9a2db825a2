#include "nRuvDMeSocialDados_U.h"

#include <memory>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"
#include "platform/framework/modules/nMetaclassesRegistradas_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

// What sets a pair apart from the common one: the editing module names its
// twin and the twin its editing module, both actions under the eSocial
// settings at index 0 without image, no right, no selection, key changeable.
struct TnParticularidades {
  std::string_view verificaSelecao = {};
  bool cadastroNomeiaConsulta = true;
  bool consultaNomeiaCadastro = true;
  bool cadastroChaveFixa = false;
  bool consultaChaveFixa = false;
  bool gradeEdicao = false;          // the editing module opens in the editing grid
  bool consultaComoCadastro = false;  // the twin answers as an editing module
  bool cadastroComDireito = false;    // the editing action stays under rights control
  int ordemCadastro = 0, imagemCadastro = -1;
  int ordemConsulta = 0, imagemConsulta = -1;
  TnCategoriaMenu categoriaConsulta = menu::kESocialConfiguracoes;
};

constexpr TnFatosClasse Acao(std::string_view tabela, TnCategoriaMenu categoria, std::string_view caption, int tipo,
                             int ordem, int imagem, bool comDireito) {
  return {.categoria = categoria,
          .caption = caption,
          .ordem = ordem,
          .direito = comDireito ? TnDireitoClasse::Proprio : TnDireitoClasse::NaoControlado,
          .imageIndex = imagem,
          .tipoObjeto = tipo,
          .tabela = tabela,
          .criarMenu = false};
}

constexpr TnTabelaChaveESocial Par(std::string_view evento, std::string_view tabela, std::string_view cadastro,
                                   std::string_view acaoCadastro, std::string_view formCadastro,
                                   std::string_view consulta, std::string_view acaoConsulta,
                                   std::string_view formConsulta, TnParticularidades p = {}) {
  const int tipoConsulta = p.consultaComoCadastro ? kTipoClasseCadastro : kTipoClasseConsulta;
  return {.evento = evento,
          .tabela = tabela,
          .verificaSelecao = p.verificaSelecao,
          .cadastro = {.nome = cadastro,
                       .fatos = Acao(tabela, menu::kESocialConfiguracoes, acaoCadastro, kTipoClasseCadastro,
                                     p.ordemCadastro, p.imagemCadastro, p.cadastroComDireito),
                       .formulario = {.caption = formCadastro,
                                      .par = p.cadastroNomeiaConsulta ? consulta : std::string_view(),
                                      .gradeEdicao = p.gradeEdicao},
                       .chaveFixa = p.cadastroChaveFixa},
          .consulta = {.nome = consulta,
                       .fatos = Acao(tabela, p.categoriaConsulta, acaoConsulta, tipoConsulta, p.ordemConsulta,
                                     p.imagemConsulta, false),
                       .formulario = {.caption = formConsulta,
                                      .par = p.consultaNomeiaCadastro ? cadastro : std::string_view()},
                       .chaveFixa = p.consultaChaveFixa}};
}

constexpr TnParticularidades kChaveFixa{.cadastroChaveFixa = true, .consultaChaveFixa = true};
constexpr TnParticularidades kSoCadastroNomeiaPar{.consultaNomeiaCadastro = false};

// clang-format off
const TnTabelaChaveESocial kTabelas[] = {
    // Table events.
    Par("S-1000", "ESOCIALDADOSS1000", "TnRuvDMeSocialDadosS1000", "Cadastro S-1000", "Dados Social S1000",
        "TnRuvDCeSocialDadosS1000", "Consulta S-1000", "eSocial Dados S1000",
        {.cadastroNomeiaConsulta = false, .consultaNomeiaCadastro = false,
         .ordemCadastro = 1, .imagemCadastro = 1, .ordemConsulta = 1, .imagemConsulta = 1}),
    Par("S-1005", "ESOCIALDADOSS1005", "TnRuvDMeSocialDadosS1005", "Cadastro S-1005", "Cadastro Evento S1005",
        "TnRuvDCeSocialDadosS1005", "Consulta S-1005", "Cadastro Evento S1005", kChaveFixa),
    Par("S-1010", "ESOCIALDADOSS1010", "TnRuvDMeSocialDadosS1010", "Cadastro S-1010", "Cadastro Evento S1010",
        "TnRuvDCESOCIALDADOSS1010", "Consulta S-1010", "Cadastro Evento S1010", kChaveFixa),
    Par("S-1020", "ESOCIALDADOSS1020", "TnRuvDMeSocialDadosS1020", "Cadastro S-1020", "Cadastro Evento S1020",
        "TnRuvDCeSocialDadosS1020", "Consulta S-1020", "Consulta Evento S1020", kChaveFixa),
    Par("S-1030", "ESOCIALDADOSS1030", "TnRuvDMeSocialDadosS1030", "Cadastro S-1030", "",
        "TnRuvDCeSocialDadosS1030", "Consulta S-1030", "",
        {.cadastroNomeiaConsulta = false, .consultaNomeiaCadastro = false}),
    Par("S-1035", "ESOCIALDADOSS1035", "TnRuvDMeSocialDadosS1035", "Cadastro S-1035", "Cadastro Evento S1035",
        "TnRuvDCeSocialDadosS1035", "Consulta S-1035", "Consulta Evento S1035", kChaveFixa),
    Par("S-1040", "ESOCIALDADOSS1040", "TnRuvDMeSocialDadosS1040", "Cadastro S-1040", "",
        "TnRuvDCeSocialDadosS1040", "Consulta S-1040", "",
        {.cadastroNomeiaConsulta = false, .consultaNomeiaCadastro = false}),
    Par("S-1050", "ESOCIALDADOSS1050", "TnRuvDMeSocialDadosS1050", "Cadastro S-1050", "Cadastro Evento S1050",
        "TnRuvDCeSocialDadosS1050", "Consulta S-1050", "Consulta Evento S1050", kChaveFixa),
    Par("S-1060", "ESOCIALDADOSS1060", "TnRuvDMESOCIALDADOSS1060", "Cadastro S-1060", "Cadastro Evento S-1060",
        "TnRuvDCESOCIALDADOSS1060", "Consulta S-1060", "Consulta Evento S-1060"),
    Par("S-1070", "ESOCIALDADOSS1070", "TnRuvDMeSocialDadosS1070", "Cadastro S-1070", "Cadastro Evento S-1070",
        "TnRuvDCeSocialDadosS1070", "Consulta S-1070", "Consulta Evento S-1070"),
    Par("S-1080", "ESOCIALDADOSS1080", "TnRuvDMeSocialDadosS1080", "Cadastro S-1080", "Cadastro Evento S-1080",
        "TnRuvDCeSociaLDadosS1080", "Consulta S-1080", "Consulta Evento S-1080", kSoCadastroNomeiaPar),
    // Periodic events: every twin but those of S-1202, S-1210 and S-1298 names no editing module.
    Par("S-1200", "ESOCIALDADOSS1200", "TnRuvDMeSocialDadosS1200", "Cadastro S-1200", "Cadastro Evento S1200",
        "TnRuvDCeSocialDadosS1200", "Consulta S-1200", "Cadastro Evento S1200", kSoCadastroNomeiaPar),
    Par("S-1202", "ESOCIALDADOSS1202", "TnRuvDMeSocialDadosS1202", "Cadastro S-1202", "Cadastro Evento S1202",
        "TnRuvDCeSocialDadosS1202", "Consulta S-1202", "Consulta Evento S1202", kChaveFixa),
    Par("S-1207", "ESOCIALDADOSS1207", "TnruvDMeSocialDadosS1207_U", "Cadastro S-1207", "Cadastro Evento S1207",
        "TnruvDCeSocialDadosS1207_U", "Consulta S-1207", "eSocial Dados S1207",
        {.consultaNomeiaCadastro = false, .cadastroChaveFixa = true, .consultaComoCadastro = true,
         .ordemConsulta = 1, .imagemConsulta = 1}),
    Par("S-1210", "ESOCIALDADOSS1210", "TnRuvDMeSocialDadosS1210", "Cadastro S-1210", "Cadastro Evento S1210",
        "TnRuvDCeSocialDadosS1210", "Consulta S-1210", "Consulta Evento S1210"),
    Par("S-1250", "ESOCIALDADOSS1250", "TnRuvDMeSocialDadosS1250", "Cadastro S-1250", "Cadastro do Evento S1250",
        "TnRuvDCeSocialDadosS1250", "Consulta S-1250", "Consulta do Evento S1250", kSoCadastroNomeiaPar),
    Par("S-1260", "ESOCIALDADOSS1260", "TnRuvDMeSocialDadosS1260", "Cadastro S-1260", "Cadastro do Evento  S1260",
        "TnRuvDCeSocialDadosS1260", "Consulta S-1260", "Consulta do Evento S1260", kSoCadastroNomeiaPar),
    Par("S-1270", "ESOCIALDADOSS1270", "TnRuvDMeSocialDadosS1270", "Cadastro S-1270", "Cadastro do Evento S1270",
        "TnRuvDCeSocialDadosS1270", "Consulta S-1270", "Consulta do Evento S1270", kSoCadastroNomeiaPar),
    Par("S-1280", "ESOCIALDADOSS1280", "TnRuvDMeSocialDadosS1280", "Cadastro S-1280", "Cadastro do Evento S1280",
        "TnRuvDCeSocialDadosS1280", "Consulta S-1280", "Consulta do Evento S1280", kSoCadastroNomeiaPar),
    Par("S-1295", "ESOCIALDADOSS1295", "TnRuvDMeSocialDadosS1295", "Cadastro S-1295", "Cadastro Evento S1295",
        "TnRuvDCeSocialDadosS1295", "Consulta S-1295", "Consulta Evento S1295", kSoCadastroNomeiaPar),
    Par("S-1298", "ESOCIALDADOSS1298", "TnRuvDMeSocialDadosS1298", "Cadastro S-1298", "Cadastro Evento S1298",
        "TnRuvDCeSocialDadosS1298", "Consulta S-1298", "Consulta Evento S1298", {.consultaComoCadastro = true}),
    Par("S-1299", "ESOCIALDADOSS1299", "TnRuvDMeSocialDadosS1299", "Cadastro S-1299", "Cadastro Evento S1299",
        "TnRuvDCeSocialDadosS1299", "Consulta S-1299", "Consulta Evento s1299",
        {.consultaNomeiaCadastro = false, .gradeEdicao = true}),
    Par("S-1300", "ESOCIALDADOSS1300", "TnRuvDMeSocialDadosS1300", "Cadastro S-1300", "Cadastro Evento S1300",
        "TnRuvDCeSocialDadosS1300", "Consulta S-1300", "Consulta Evento S1300", kSoCadastroNomeiaPar),
    // Non-periodic events.
    Par("S-2190", "ESOCIALDADOSS2190", "TnRuvDMeSocialDadosS2190", "Cadastro S-2190", "Cadastro Evento S2190",
        "TnRuvDCeSocialDadosS2190", "Consulta S-2190", "Consulta Evento S2190",
        {.cadastroChaveFixa = true, .gradeEdicao = true}),
    Par("S-2200", "ESOCIALDADOSS2200", "TnRuvDMeSocialDadosS2200", "Cadastro S-2200", "Cadastro Evento S2200",
        "TnRuvDCeSocialDadosS2200", "Consulta Evento S2200", "Consulta Evento S2200",
        {.cadastroChaveFixa = true, .categoriaConsulta = menu::kConsultaESocialConfiguracoes}),
    Par("S-2205", "ESOCIALDADOSS2205", "TnRuvDMeSocialDadosS2205", "Cadastro S-2205", "Cadastro Evento S2205",
        "TnRuvDCeSocialDadosS2205", "Consulta S-2205", "Consulta Evento S2205",
        {.consultaNomeiaCadastro = false, .cadastroChaveFixa = true, .consultaChaveFixa = true}),
    Par("S-2206", "ESOCIALDADOSS2206", "TnRuvDMeSocialDadosS2206", "Cadastro S-2206", "Cadastro Evento S2206",
        "TnRuvDCeSocialDadosS2206", "Consulta S-2206", "Consulta Evento S2206",
        {.consultaNomeiaCadastro = false, .cadastroChaveFixa = true, .consultaChaveFixa = true}),
    Par("S-2210", "ESOCIALDADOSS2210", "TnRuvDMeSocialDadosS2210", "Cadastro S-2210", "Cadastro Evento S2210",
        "TnRuvDCeSocialDadosS2210", "Consulta S-2210", "Consulta do Evento S2210"),
    Par("S-2220", "ESOCIALDADOSS2220", "TnRuvDMeSocialDadosS2220", "Cadastro S-2220", "Cadastro Evento S-2220",
        "TnRuvDCeSocialDadosS2220", "Consulta S-2220", "Consulta Evento S-2220",
        {.verificaSelecao = "CodigoEmpresa", .cadastroChaveFixa = true, .consultaChaveFixa = true}),
    Par("S-2221", "ESOCIALDADOSS2221", "TnRuvDMeSocialDadosS2221", "Cadastro do Evento S-2221",
        "Cadastro Evento S-2221", "TnRuvDCeSocialDadosS2221", "Consulta do Evento S-2221", "Consulta Evento S-2221",
        {.verificaSelecao = "CODIGOEMPRESA", .cadastroChaveFixa = true, .consultaChaveFixa = true}),
    Par("S-2230", "ESOCIALDADOSS2230", "TnRuvDMeSocialDadosS2230", "Cadastro S-2230", "Cadastro Evento S2230",
        "TnRuvDCeSocialDadosS2230", "Consulta S-2230", "Consulta do Evento S2230", kSoCadastroNomeiaPar),
    Par("S-2240", "ESOCIALDADOSS2240", "TnRuvDMeSocialDadosS2240", "Cadastro S-2240", "Cadastro Evento S-2240",
        "TnRuvDCeSocialDadosS2240", "Consulta S-2240", "Consulta Evento S-2240", {.verificaSelecao = "CodigoEmpresa"}),
    Par("S-2250", "ESOCIALDADOSS2250", "TnRuvDMESOCIALDADOSS2250", "Cadastro S-2250", "Cadastro Evento S2250",
        "TnRuvDCESOCIALDADOSS2250", "Consulta S-2250", "Consulta do Evento S2250", kSoCadastroNomeiaPar),
    Par("S-2260", "ESOCIALDADOSS2260", "TnRuvDMeSocialDadosS2260", "Cadastro S-2260", "Cadastro Evento S2260",
        "TnRuvDCeSocialDadosS2260", "Consulta S-2260", "Consulta Evento S2260", kSoCadastroNomeiaPar),
    Par("S-2298", "ESOCIALDADOSS2298", "TnRuvDMeSocialDadosS2298", "Cadastro S-2298", "Cadastro Evento S-2298",
        "TnRuvDCeSociaLDadosS2298", "Consulta S-2298", "Consulta Evento S-2298", kSoCadastroNomeiaPar),
    Par("S-2300", "ESOCIALDADOSS2300", "TnRuvDMeSocialDadosS2300", "Cadastro S-2300", "Cadastro Evento S2300",
        "TnRuvDCeSocialDadosS2300", "Consulta S-2300", "Consulta Evento S2300", kChaveFixa),
    Par("S-2306", "ESOCIALDADOSS2306", "TnRuvDMeSocialDadosS2306", "Cadastro S-2306", "Cadastro Evento S2306",
        "TnRuvDCeSocialDadosS2306", "Consulta S-2306", "Consulta Evento S2306",
        {.consultaNomeiaCadastro = false, .cadastroChaveFixa = true, .consultaChaveFixa = true}),
    Par("S-2500", "ESOCIALDADOSS2500", "TnRuvDMeSocialDadosS2500", "Cadastro S-2500", "Cadastro Evento S2500",
        "TnRuvDCeSocialDadosS2500", "Consulta S-2500", "Consulta Evento S2500"),
    Par("S-2501", "ESOCIALDADOSS2501", "TnRuvDMeSocialDadosS2501", "Cadastro S-2501", "Cadastro Evento S2501",
        "TnRuvDCeSocialDadosS2501", "Consulta S-2501", "Consulta Evento S2501", {.cadastroComDireito = true}),
    Par("S-3000", "ESOCIALDADOSS3000", "TnRuvDMeSocialDadosS3000", "Cadastro S-3000", "",
        "TnRuvDCeSocialDadosS3000", "Cadastro Evento S3000", "",
        {.cadastroNomeiaConsulta = false, .consultaNomeiaCadastro = false, .gradeEdicao = true}),
    Par("S-3500", "ESOCIALDADOSS3500", "TnRuvDMeSocialDadosS3500", "Cadastro S-3500", "Cadastro Evento S3500",
        "TnRuvDCeSocialDadosS3500", "Consulta S-3500", "Cadastro Evento S3500"),
};
// clang-format on

// Registers one class of a pair under its name: the twin creates the
// generic lookup module unless it answers as an editing module.
class TnMetaClasseChave : public TnMetaClasse {
 public:
  TnMetaClasseChave(const TnTabelaChaveESocial& tabela, const TnClasseChaveESocial& classe)
      : TnMetaClasse(std::string(classe.nome), &classe.fatos), tabela_(tabela) {}

  std::unique_ptr<TnDM> Criar() const override {
    if (PegarTipoObjeto() == kTipoClasseConsulta) return std::make_unique<TnRuvDCeSocialDados>();
    return std::make_unique<TnRuvDMeSocialDados>();
  }
  void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                        const TnModulos& rodando) const override {
    if (TnAction* a = AdicionarActionDaClasse(lista, Nome(), *Fatos(), executar, rodando))
      a->SetVerificaSelecao(PegarVerificaSelecao());
  }
  std::string PegarVerificaSelecao() const override { return std::string(tabela_.verificaSelecao); }

 private:
  const TnTabelaChaveESocial& tabela_;
};

TnMetaclassesRegistradas& Metaclasses() {
  static TnMetaclassesRegistradas lista;
  return lista;
}

const TnTabelaChaveESocial& TabelaDe(const TnDMClientDataSet& dm, const TnClasseChaveESocial** qual) {
  const TnMetaClasse* meta = dm.MetaClasse();
  const TnTabelaChaveESocial* tabela = meta ? TabelaChaveDaClasse(meta->Nome(), qual) : nullptr;
  if (!tabela) throw ERegistroClasse("O módulo " + dm.Nome() + " não é de uma tabela de chaves do eSocial");
  return *tabela;
}

// The table's columns in their order, by company, transaction and the rest of the key.
std::string SelecaoOrdenada(const TnDMClientDataSet& dm) {
  const std::string tabela = dm.TabelaPrincipal();
  std::string ordem;
  if (const TnTabelaDef* t = TnDicionario::Instancia()->Tabela(tabela))
    for (const std::string& coluna : t->chave) ordem += (ordem.empty() ? "T." : ", T.") + coluna;
  return "SELECT T.* FROM " + tabela + " T" + (ordem.empty() ? "" : " ORDER BY " + ordem);
}

// The demo company's employer, establishments and job titles as transactions
// of the restricted environment, each with its key row, once.
std::string RegistrarTransacoesDemo(TnDMConexao& conexao) {
  const int empresa = payroll::kEmpresaDemonstracao;
  const TnParametros daEmpresa{{"E", empresa}};
  if (!conexao.Abrir("SELECT 1 FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND EVENTO = 'S-1000'", daEmpresa, 1)
           ->IsEmpty())
    return {};
  int gravadas = 0;
  auto gravar = [&](const char* evento, const char* campo, const TnValor& valor) {
    TnESocialTransacao t(conexao, empresa);
    t.evento = evento;
    t.descricao = "Demonstração";
    t.status = kStatusProcessado;
    t.AdicionarDado(campo, valor);
    t.Gravar();
    ++gravadas;
  };
  auto cada = [&](std::string_view sql, const char* evento, const char* campo) {
    auto ds = conexao.Abrir(sql, daEmpresa);
    for (ds->First(); !ds->Eof(); ds->Next()) gravar(evento, campo, ds->Fields(0).Valor());
  };
  EmTransacao(conexao, [&] {
    cada("SELECT MIN(CODIGOESTAB) FROM ESTAB WHERE CODIGOEMPRESA = :E HAVING COUNT(*) > 0", "S-1000", "CODIGOESTAB");
    cada("SELECT CODIGOESTAB FROM ESTAB WHERE CODIGOEMPRESA = :E ORDER BY CODIGOESTAB", "S-1005", "CODIGOESTAB");
    cada("SELECT DISTINCT CODIGOCARGO FROM CARGOEMPRESA WHERE CODIGOEMPRESA = :E ORDER BY CODIGOCARGO", "S-1030",
         "CODIGOCARGO");
  });
  return std::to_string(gravadas) + " transações do eSocial da empresa de demonstração";
}

const TnRegistroPassoDemo kPassoDemoeSocialDados({.nome = "Transações do eSocial da empresa de demonstração",
                                      .ordem = 50,
                                      .executar = RegistrarTransacoesDemo});

}  // namespace

std::span<const TnTabelaChaveESocial> TabelasChaveESocial() { return kTabelas; }

const TnTabelaChaveESocial* TabelaChaveDaClasse(std::string_view classe, const TnClasseChaveESocial** qual) {
  for (const TnTabelaChaveESocial& t : kTabelas)
    for (const TnClasseChaveESocial* c : {&t.cadastro, &t.consulta})
      if (IguaisSemCaixa(c->nome, classe)) {
        if (qual) *qual = c;
        return &t;
      }
  return nullptr;
}

const TnTabelaChaveESocial& TnRuvDMeSocialDados::Tabela() const { return TabelaDe(*this, nullptr); }

const TnClasseChaveESocial& TnRuvDMeSocialDados::Classe() const {
  const TnClasseChaveESocial* qual = nullptr;
  TabelaDe(*this, &qual);
  return *qual;
}

std::string TnRuvDMeSocialDados::PegarVerificaSelecao() const { return std::string(Tabela().verificaSelecao); }

std::string TnRuvDMeSocialDados::TextoSQL() const { return SelecaoOrdenada(*this); }

void TnRuvDMeSocialDados::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  if (Classe().chaveFixa) return;
  if (const TnTabelaDef* t = TnDicionario::Instancia()->Tabela(TabelaPrincipal()))
    for (const std::string& coluna : t->chave) GetDefinicao(coluna).SetPodeAlterarChave(true);
}

std::string TnRuvDCeSocialDados::PegarVerificaSelecao() const {
  return std::string(TabelaDe(*this, nullptr).verificaSelecao);
}

std::string TnRuvDCeSocialDados::TextoSQL() const { return SelecaoOrdenada(*this); }

}  // namespace corvane

namespace nRuvDMeSocialDados_U {
namespace {
using namespace corvane;

void RegistrarClasses() {
  for (const TnTabelaChaveESocial& t : TabelasChaveESocial())
    for (const TnClasseChaveESocial* c : {&t.cadastro, &t.consulta})
      Metaclasses().Registrar(std::make_unique<TnMetaClasseChave>(t, *c));
}

void RemoverClasses() { Metaclasses().RemoverTodas(); }

const fw::TnUnidadeModulo kUnidade({.aoIniciar = RegistrarClasses, .aoFinalizar = RemoverClasses});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialDados_U

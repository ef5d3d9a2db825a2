#include "nRuvDMNisInternet_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nSenhaCifradaDelta_U.h"
#include "platform/bookkeeping/nCofreLocal_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/rules/nValidacaoPessoa_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

// ---------------------------------------------------------------- class facts

namespace {
// The password column is the mask in every statement: the stored value never
// leaves the database through a grid.
#define NIS_SENHA_MASCARADA "CAST('******' AS VARCHAR(100)) AS SENHA"

constexpr TnFatosClasse kFatosNisInternet{
    .categoria = menu::kConfiguracoesNIS,
    .caption = "Responsável NIS Internet",
    .ordem = 5,
    // A credential: only who holds the registry's right (or an
    // administrator) changes who answers for it.
    .imageIndex = 101,
    .tabela = "NISINTERNET",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGONISINTERNET, T.PISFUNC, T.NOMEPESSOA, " NIS_SENHA_MASCARADA
           ", T.DATABAIXA FROM NISINTERNET T ORDER BY T.CODIGOEMPRESA, T.CODIGONISINTERNET"};
constexpr TnFatosClasse kFatosConsultaNisInternet = ConsultaDe(
    kFatosNisInternet, {.categoria = menu::kConsultaConfiguracoesNIS,
                        .caption = "Nis Internet",
                        .ordem = 10,
                        .direito = TnDireitoClasse::NaoControlado,
                        .sql = "SELECT T.CODIGOEMPRESA, T.CODIGONISINTERNET, T.PISFUNC, " NIS_SENHA_MASCARADA
                               ", T.NOMEPESSOA FROM NISINTERNET T ORDER BY T.CODIGOEMPRESA, T.CODIGONISINTERNET",
                        .criarMenu = false});

constexpr TnFatosClasse kFatosNisInternetEmpresa{
    .categoria = menu::kConfiguracoesGerais,
    .caption = "Empresas Nis Internet",
    .ordem = 60,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMNisInternet",
    .imageIndex = 101,
    .tabela = "NISINTERNETEMPRESA",
    .sql = "SELECT T.* FROM NISINTERNETEMPRESA T ORDER BY T.CODIGOEMPRESANIS, T.CODIGONISINTERNET, T.CODIGOEMPRESA",
    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaNisInternetEmpresa =
    ConsultaDe(kFatosNisInternetEmpresa, {.categoria = menu::kConsultaTesteNisInternet,
                                          .caption = "Nis Internet",
                                          .ordem = 60,
                                          .direito = TnDireitoClasse::NaoControlado,
                                          .indice = "CodigoEmpresaNis;CodigoNisInternet;CodigoEmpresa",
                                          .criarMenu = false});
#undef NIS_SENHA_MASCARADA

std::string ContextoSenha(int empresa, int codigo) {
  return "NISINTERNET.SENHA:" + std::to_string(empresa) + ":" + std::to_string(codigo);
}

std::string TextoDeDMNisInternet(const TnField& f) { return f.EhNulo() ? std::string() : f.ComoString(); }

// The demo company's responsible, its password enciphered with this
// installation's key, once.
std::string ResponsavelNisDemo(TnDMConexao& conexao) {
  if (!conexao.Abrir("SELECT 1 FROM NISINTERNET WHERE CODIGOEMPRESA = 1", {}, 1)->IsEmpty()) return {};
  conexao.Executar(
      "INSERT INTO NISINTERNET (CODIGOEMPRESA, CODIGONISINTERNET, PISFUNC, NOMEPESSOA, SENHA) "
      "VALUES (1, 1, :PIS, :NOME, :SENHA)",
      {{"PIS", TnValor("120.54786.58.8")}, {"NOME", TnValor("Ana Souza")},
       {"SENHA", TnValor(CifrarSenhaNis(1, 1, "demo1234"))}});
  conexao.Executar("INSERT INTO NISINTERNETEMPRESA (CODIGOEMPRESANIS, CODIGONISINTERNET, CODIGOEMPRESA) VALUES (1, 1, 1)");
  return "1 responsável NIS internet da empresa de demonstração";
}

const TnRegistroPassoDemo kPassoDemoNisInternet({.nome = "Responsável NIS internet da empresa de demonstração",
                                      .ordem = 50,
                                      .executar = ResponsavelNisDemo});
}  // namespace

std::string CifrarSenhaNis(int empresa, int codigo, const std::string& senha) {
  return TnCofreLocal::Cifrar(senha, ContextoSenha(empresa, codigo));
}

std::string SenhaNisInternet(TnDMConexao& conexao, int empresa, int codigo) {
  auto ds = conexao.AbrirRO(
      "SELECT SENHA FROM NISINTERNET WHERE CODIGOEMPRESA = :EMPRESA AND CODIGONISINTERNET = :CODIGO",
      {{"EMPRESA", TnValor(static_cast<std::int16_t>(empresa))}, {"CODIGO", TnValor(std::int32_t{codigo})}});
  if (ds->IsEmpty()) return {};
  return TnCofreLocal::DecifrarGuardado(TextoDeDMNisInternet(ds->FieldByName("SENHA")), ContextoSenha(empresa, codigo));
}

// ---------------------------------------------------------------- the responsible

void TnRuvDMNisInternet::nClientDataSetDefIntButtonClick(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntButtonClick(campo);
  if (IguaisSemCaixa(campo.Nome(), "PISFUNC")) EscolherPessoa();
}

void TnRuvDMNisInternet::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  DeclararBotaoCampo("PISFUNC");
  AddInfoDetalhe({"TnRuvDMNisInternetEmpresa", "CODIGOEMPRESA;CODIGONISINTERNET", "CODIGOEMPRESA;CODIGONISINTERNET",
                  "", "Empresas Nis Internet", true});
}

void TnRuvDMNisInternet::FormatarEChecarNis() {
  TnField& f = nClientDataSet().FieldByName("PISFUNC");
  if (f.EhNulo()) return;
  const std::string formatado = FormatarConteudoMascara(f.ComoString(), kMascaraNisResponsavel).substr(0, 14);
  if (formatado != f.ComoString()) f.DefinirValor(formatado);
  if (!ValidaPIS(RemoveEditFormat(formatado))) throw std::runtime_error(kMsgPISInvalido);
}

void TnRuvDMNisInternet::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  if (campo.Nome() == "PISFUNC" && nClientDataSet().EmEdicao()) FormatarEChecarNis();
}

void TnRuvDMNisInternet::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  try {
    FormatarEChecarNis();
  } catch (const std::runtime_error& e) {
    throw EnField("PISFUNC", e.what());
  }
}

void TnRuvDMNisInternet::EscolherPessoa() {
  if (!nFindClass(kClasseConsultaPessoa)) return;
  auto& instancias = InstanciasDM(Contexto());
  auto& consulta = dynamic_cast<TnDMClientDataSet&>(instancias.CriarDM(kClasseConsultaPessoa));
  struct TnFechar {
    TnInstanciasDM& i;
    TnDM* dm;
    ~TnFechar() { i.DestruirDM(dm); }
  } fechar{instancias, &consulta};
  TnClientDataSet& pessoas = consulta.nClientDataSet();
  std::vector<std::string> itens;
  for (pessoas.First(); !pessoas.Eof(); pessoas.Next())
    itens.push_back(TextoDeDMNisInternet(pessoas.FieldByName("NOMEFUNC")) + " - " + TextoDeDMNisInternet(pessoas.FieldByName("PISFUNC")));
  const int escolhida = nEscolherDaLista("Pessoa", itens);
  if (escolhida < 0) return;
  pessoas.First();
  for (int i = 0; i < escolhida; ++i) pessoas.Next();
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) ds.Edit();
  ds.FieldByName("PISFUNC").DefinirValor(pessoas.FieldByName("PISFUNC").Valor());
  ds.FieldByName("NOMEPESSOA").DefinirValor(pessoas.FieldByName("NOMEFUNC").Valor());
  EntrarCampo("SENHA");
}

// The provider never writes the password: the module enciphers what was
// typed (or what an earlier version left in clear) and writes it itself,
// bound to the row's key, so the mask is neither compared nor stored.
void TnRuvDMNisInternet::GravarSenha(TnDelta& delta, TnUpdateKind kind) {
  const int empresa = PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger();
  const int codigo = PegarValorDelta(delta, "CODIGONISINTERNET").ComoInteger();
  TnDMConexao& conexao = Contexto().Conexao();
  CifrarSenhaDoDelta(
      delta, kind, "SENHA", kMascaraSenhaNis, ContextoSenha(empresa, codigo),
      [&] { return SenhaNisInternet(conexao, empresa, codigo); },
      [&](const std::string& cifrada) {
        conexao.Executar(
            "UPDATE NISINTERNET SET SENHA = :SENHA WHERE CODIGOEMPRESA = :EMPRESA AND CODIGONISINTERNET = :CODIGO",
            {{"SENHA", TnValor(cifrada)},
             {"EMPRESA", TnValor(static_cast<std::int16_t>(empresa))},
             {"CODIGO", TnValor(std::int32_t{codigo})}});
      });
}

void TnRuvDMNisInternet::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (!aplicado && kind != TnUpdateKind::ukDelete) GravarSenha(delta, kind);
}

void TnRuvDMNisInternet::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind == TnUpdateKind::ukInsert) delta.SetNewValue(delta.IndiceCampo("SENHA"), TnValor(std::string(kMascaraSenhaNis)));
}

}  // namespace corvane

namespace nRuvDMNisInternet_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMNisInternet>(corvane::kFatosNisInternet),
    fw::Classe<corvane::TnRuvDCNisInternet>(corvane::kFatosConsultaNisInternet),
    fw::Classe<corvane::TnRuvDMNisInternetEmpresa>(corvane::kFatosNisInternetEmpresa),
    fw::Classe<corvane::TnRuvDCNisInternetEmpresa>(corvane::kFatosConsultaNisInternetEmpresa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMNisInternet_U

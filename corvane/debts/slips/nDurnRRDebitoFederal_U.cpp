#include "nDurnRRDebitoFederal_U.h"

#include <cstdio>
#include <optional>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nEmpresasGrupo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// Printed by the screens that generate the debts; run on its own, it takes
// a right of its own (an action without menu item).
constexpr TnFatosClasse kFatosDebitoFederal{
    .categoria = menu::kImpostosFederais, .caption = "DARF - Débitos Federais", .web = false, .criarMenu = false};

constexpr const char* kSQLDebitos =
    "SELECT D.CODIGOEMPRESA, D.CHAVEDEBITOFED, D.CODIGOIMPOSTO, D.DATALCTOCTR, D.DATAFINAL, D.DATAVENCIMENTO, "
    "D.VALORDEBITO, S.NOMEESTAB, S.DDDFONE, S.NUMEROFONE, S.TIPOINSCR, S.INSCRFEDERAL "
    "FROM DEBITOFEDERAL D "
    "JOIN IMPOSTO I ON I.CODIGOIMPOSTO = D.CODIGOIMPOSTO AND I.VARIACAOIMPOSTO = D.VARIACAOIMPOSTO "
    "JOIN ESTAB S ON S.CODIGOEMPRESA = D.CODIGOEMPRESA AND S.CODIGOESTAB = D.CODIGOESTAB "
    "WHERE D.CHAVEACUM IS NULL ";

std::string Dinheiro(const TnDecimal& v) { return v.Arredondar(2).ParaTextoBR(2); }

// ESTAB.TIPOINSCR: 1 CPF, 2 CNPJ; another inscription goes as registered.
std::string CpfCnpj(const TnValor& tipo, const std::string& inscricao) {
  const int t = tipo.EhNulo() ? 0 : static_cast<int>(tipo.ComoInt64());
  if (t == 1) return FormatarInscrFederal(tifCPF, inscricao);
  if (t == 2) return FormatarInscrFederal(tifCNPJ, inscricao);
  return inscricao;
}

}  // namespace

TnData DataDoParametroGuia(const TnDMPowerParam& p, const char* alias) {
  const std::optional<TnData> d = TnData::Ler(ApararEspacos(p.GetControlValues(alias)));
  if (!d) throw EnParam(alias, "Data inválida: " + p.GetControlValues(alias));
  return *d;
}

std::string NomeTelefoneGuia(const std::string& nome, const TnValor& ddd, const TnValor& fone) {
  if (fone.EhNulo() || fone.ComoInt64() == 0) return nome;
  std::string t = nome + " / ";
  if (!ddd.EhNulo() && ddd.ComoInt64() > 0) t += "(" + std::to_string(ddd.ComoInt64()) + ") ";
  return t + std::to_string(fone.ComoInt64());
}

TnDecimal TnCamposDARF::ValorTotal() const { return valorPrincipal + valorMulta + valorJurosEncargos; }

std::string TextoDARF(const TnCamposDARF& c, int modelo) {
  const std::string valores[10] = {c.nomeTelefone,
                                   c.periodoApuracao.ParaTextoBR(),
                                   c.cpfCnpj,
                                   c.codigoReceita,
                                   c.numeroReferencia,
                                   c.dataVencimento.ParaTextoBR(),
                                   Dinheiro(c.valorPrincipal),
                                   Dinheiro(c.valorMulta),
                                   Dinheiro(c.valorJurosEncargos),
                                   Dinheiro(c.ValorTotal())};
  std::string t;
  if (modelo != 1) {
    for (const std::string& v : valores) t += v + "\n";
    return t;
  }
  static const char* const kNomes[10] = {"01 NOME / TELEFONE",
                                         "02 PERÍODO DE APURAÇÃO",
                                         "03 NÚMERO DO CPF OU CNPJ",
                                         "04 CÓDIGO DA RECEITA",
                                         "05 NÚMERO DE REFERÊNCIA",
                                         "06 DATA DE VENCIMENTO",
                                         "07 VALOR DO PRINCIPAL",
                                         "08 VALOR DA MULTA",
                                         "09 VALOR DOS JUROS E / OU ENCARGOS DL - 1.025/69",
                                         "10 VALOR TOTAL"};
  t = "MINISTÉRIO DA FAZENDA\nSECRETARIA DA RECEITA FEDERAL DO BRASIL\n"
      "Documento de Arrecadação de Receitas Federais\nDARF\n";
  for (int i = 0; i < 10; ++i) t += std::string(kNomes[i]) + ": " + valores[i] + "\n";
  return t;
}

void nDurnRRDebitoFederal::CriarParametros() {
  TnRelatorioProcesso::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItem(debitofederal::kDataInicial, "Data Inicial", {TnTipoCampo::String, 10}).SetRequired(true);
  p.AddItem(debitofederal::kDataFinal, "Data Final", {TnTipoCampo::String, 10}).SetRequired(true);
  p.AddItem(debitofederal::kTipoData, "Tipo Data", {TnTipoCampo::String, 1}).SetValorPadrao("1");
  p.AddItem(debitofederal::kImposto, "Grupo Imposto", {TnTipoCampo::String, 10});
  p.AddItem(debitofederal::kModelo, "Modelo", {TnTipoCampo::String, 1}).SetValorPadrao("1");
  p.AddItem(debitofederal::kCalculaMultaJuros, "Calcula Multa e Juros", {TnTipoCampo::String, 1}).SetValorPadrao("0");
  p.AddItem(debitofederal::kDataBase, "Data Base", {TnTipoCampo::String, 10});
  p.AddItem(debitofederal::kCodigoEmpresa, "Empresas", {TnTipoCampo::String, 250});
  p.AddItem(debitofederal::kCodigoGrupoProc, "Grupo Processamento", {TnTipoCampo::String, 10});
  p.AddItem(debitofederal::kChaveDebitoFed, "Chaves dos Débitos", {TnTipoCampo::String, 4000});
}

std::vector<TnCamposDARF> nDurnRRDebitoFederal::LerDARFs() {
  const TnData inicio = DataDoParametroGuia(*this, debitofederal::kDataInicial);
  const TnData fim = DataDoParametroGuia(*this, debitofederal::kDataFinal);
  const std::string coluna = ApararEspacos(GetControlValues(debitofederal::kTipoData)) == "2" ? "D.DATAVENCIMENTO" : "D.DATALCTOCTR";
  TnDMConexao& con = Contexto().Conexao();
  const std::string grupoProc(ApararEspacos(GetControlValues(debitofederal::kCodigoGrupoProc)));
  const std::string empresas = EmpresasGrupoCalculo(con, InteiroDeTextoOuZero(grupoProc),
                                                    GetControlValues(debitofederal::kCodigoEmpresa));
  const std::string grupoImposto(ApararEspacos(GetControlValues(debitofederal::kImposto)));
  TnParametros parametros = {{"DI", inicio}, {"DF", fim}};
  std::string sql = std::string(kSQLDebitos) + "AND " + coluna + " BETWEEN :DI AND :DF";
  if (!grupoImposto.empty()) {
    sql += " AND I.CODIGOGRUPOIMPOSTO = :G";
    parametros.Adicionar("G", grupoImposto);
  }
  sql += FilterInterval("D.CODIGOEMPRESA", empresas) +
         FilterInterval("D.CHAVEDEBITOFED", GetControlValues(debitofederal::kChaveDebitoFed)) +
         " ORDER BY D.CODIGOEMPRESA, D.CHAVEDEBITOFED";
  auto cur = con.Abrir(sql, parametros);
  std::vector<TnCamposDARF> darfs;
  for (cur->First(); !cur->Eof(); cur->Next()) {
    TnCamposDARF c;
    c.codigoEmpresa = static_cast<int>(cur->FieldByName("CODIGOEMPRESA").ComoInt64());
    c.chaveDebitoFed = cur->FieldByName("CHAVEDEBITOFED").ComoInt64();
    c.nomeTelefone = NomeTelefoneGuia(cur->FieldByName("NOMEESTAB").ComoString(), cur->FieldByName("DDDFONE").Valor(),
                                  cur->FieldByName("NUMEROFONE").Valor());
    const TnValor& periodo = cur->FieldByName("DATAFINAL").Valor();
    c.periodoApuracao = periodo.EhNulo() ? cur->FieldByName("DATALCTOCTR").ComoData() : periodo.ComoData();
    c.cpfCnpj = CpfCnpj(cur->FieldByName("TIPOINSCR").Valor(), cur->FieldByName("INSCRFEDERAL").ComoString());
    char codigo[16];
    std::snprintf(codigo, sizeof codigo, "%04lld", static_cast<long long>(cur->FieldByName("CODIGOIMPOSTO").ComoInt64()));
    c.codigoReceita = codigo;
    if (!cur->FieldByName("DATAVENCIMENTO").EhNulo()) c.dataVencimento = cur->FieldByName("DATAVENCIMENTO").ComoData();
    c.valorPrincipal = cur->FieldByName("VALORDEBITO").ComoDecimal();
    darfs.push_back(std::move(c));
  }
  return darfs;
}

std::vector<TnDocumentoRelatorio> nDurnRRDebitoFederal::GerarDocumentos() {
  const int modelo = ApararEspacos(GetControlValues(debitofederal::kModelo)) == "2"   ? 2
                     : ApararEspacos(GetControlValues(debitofederal::kModelo)) == "3" ? 3
                                                                        : 1;
  std::vector<TnDocumentoRelatorio> docs;
  for (const TnCamposDARF& c : LerDARFs())
    docs.push_back({"DARF_" + std::to_string(c.codigoEmpresa) + "_" + std::to_string(c.chaveDebitoFed) + ".txt",
                    "text/plain; charset=UTF-8", TextoDARF(c, modelo)});
  return docs;
}

}  // namespace corvane

namespace nDurnRRDebitoFederal_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::nDurnRRDebitoFederal>(corvane::kFatosDebitoFederal));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nDurnRRDebitoFederal_U

#include "nDurnRRDebitoSindical_U.h"

#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosDebitoSindical{.direito = TnDireitoClasse::NaoControlado, .web = false};

constexpr const char* kSQLDebitosSindical =
    "SELECT D.CODIGOEMPRESA, D.CODIGOESTAB, D.CODIGOSIND, D.CHAVEDEBITOSIND, D.CODIGOIMPOSTO, D.VARIACAOIMPOSTO, "
    "D.DATALCTOCTR, D.DATAVENCIMENTO, D.VALORDEBITO, S.NOMEESTAB, ST.NOMESIND FROM DEBITOSINDICAL D "
    "JOIN ESTAB S ON S.CODIGOEMPRESA = D.CODIGOEMPRESA AND S.CODIGOESTAB = D.CODIGOESTAB "
    "JOIN SINDICATO ST ON ST.CODIGOSIND = D.CODIGOSIND WHERE D.SITUACAODEBITO = 1 ";

std::string Codigo4(long long v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%04lld", v);
  return buf;
}

std::int64_t InteiroDurnRRDebitoSindical(std::string_view texto, const std::string& token) {
  const std::string t(ApararEspacos(texto));
  if (t.empty() || t.size() > 18 || t.find_first_not_of("0123456789") != std::string::npos)
    throw std::invalid_argument("Débito inválido na lista: " + token);
  return std::stoll(t);
}

}  // namespace

std::string TextoDebitosSindicais(const std::vector<TnLinhaDebitoSindical>& linhas) {
  std::string t = std::string(debitosindical::kTitulo) + "\n";
  TnDecimal total;
  int empresa = -1, estab = -1, sind = -1;
  for (const TnLinhaDebitoSindical& l : linhas) {
    if (l.empresa != empresa || l.estab != estab) {
      t += "\nEmpresa " + Codigo4(l.empresa) + " - Filial " + Codigo4(l.estab) + " - " + l.nomeEstab + "\n";
      sind = -1;
    }
    if (l.sind != sind) t += "  Sindicato " + Codigo4(l.sind) + " - " + l.nomeSind + "\n";
    empresa = l.empresa;
    estab = l.estab;
    sind = l.sind;
    t += "    Débito " + std::to_string(l.chave) + "  Imposto " + std::to_string(l.codigoImposto) + "/" +
         std::to_string(l.variacaoImposto) + "  Competência " + l.compet.ParaTextoMesAno() + "  Vencimento " +
         (l.vencimento.EhZero() ? std::string() : l.vencimento.ParaTextoBR()) + "  Valor " +
         l.valor.Arredondar(2).ParaTextoBR(2) + "\n";
    total = total + l.valor;
  }
  t += "\nTotal: " + total.Arredondar(2).ParaTextoBR(2) + "\n";
  return t;
}

std::string CondicaoDebitosListados(const std::string& lista) {
  std::map<std::int64_t, std::vector<std::int64_t>> porEmpresa;
  for (const std::string& token : SepararLista(lista, ';')) {
    if (ApararEspacos(token).empty()) continue;
    const auto p = token.find(':');
    if (p == std::string::npos) throw std::invalid_argument("Débito inválido na lista: " + token);
    porEmpresa[InteiroDurnRRDebitoSindical(std::string_view(token).substr(0, p), token)].push_back(
        InteiroDurnRRDebitoSindical(std::string_view(token).substr(p + 1), token));
  }
  if (porEmpresa.empty()) return {};
  std::string c;
  for (const auto& [empresa, chaves] : porEmpresa)
    c += std::string(c.empty() ? "" : " or ") + "(" + FiltroIgual("D.CODIGOEMPRESA", TnValor(empresa), false) +
         FilterInterval("D.CHAVEDEBITOSIND", MontarInclusion(chaves)) + ")";
  return " and (" + c + ")";
}

void nDurnRRDebitoSindical::CriarParametros() {
  TnRelatorioProcesso::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItem(debitosindical::kCompet, "Competência", {TnTipoCampo::String, 10});
  p.AddItem(debitosindical::kCodigoEmpresa, "Empresas", {TnTipoCampo::String, 250});
  p.AddItem(debitosindical::kCodigoEstab, "Filiais", {TnTipoCampo::String, 250});
  p.AddItem(debitosindical::kCodigoSind, "Sindicatos", {TnTipoCampo::String, 250});
  p.AddItem(debitosindical::kDebitos, "Débitos", {TnTipoCampo::String, 4000});
}

std::vector<TnLinhaDebitoSindical> nDurnRRDebitoSindical::LerDebitos() {
  const std::string listados = CondicaoDebitosListados(GetControlValues(debitosindical::kDebitos));
  std::string sql = std::string(kSQLDebitosSindical) + listados +
                    FilterInterval("D.CODIGOEMPRESA", ApararEspacos(GetControlValues(debitosindical::kCodigoEmpresa))) +
                    FilterInterval("D.CODIGOESTAB", ApararEspacos(GetControlValues(debitosindical::kCodigoEstab))) +
                    FilterInterval("D.CODIGOSIND", ApararEspacos(GetControlValues(debitosindical::kCodigoSind)));
  TnParametros parametros;
  if (listados.empty()) {
    const std::string texto(ApararEspacos(GetControlValues(debitosindical::kCompet)));
    const std::optional<TnData> compet = TnData::Ler(texto);
    if (!compet) throw EnParam(debitosindical::kCompet, "Data inválida: " + texto);
    sql += " AND D.DATALCTOCTR BETWEEN :DI AND :DF";
    parametros.Adicionar("DI", compet->InicioDoMes());
    parametros.Adicionar("DF", compet->FimDoMes());
  }
  sql += " ORDER BY D.CODIGOEMPRESA, D.CODIGOESTAB, D.CODIGOSIND, D.DATALCTOCTR, D.CODIGOIMPOSTO, D.CHAVEDEBITOSIND";
  auto cur = Contexto().Conexao().Abrir(sql, parametros);
  std::vector<TnLinhaDebitoSindical> linhas;
  for (cur->First(); !cur->Eof(); cur->Next()) {
    TnLinhaDebitoSindical l;
    l.empresa = cur->FieldByName("CODIGOEMPRESA").ComoInteger();
    l.estab = cur->FieldByName("CODIGOESTAB").ComoInteger();
    l.sind = cur->FieldByName("CODIGOSIND").ComoInteger();
    l.chave = cur->FieldByName("CHAVEDEBITOSIND").ComoInt64();
    l.nomeEstab = cur->FieldByName("NOMEESTAB").ComoString();
    l.nomeSind = cur->FieldByName("NOMESIND").ComoString();
    l.codigoImposto = cur->FieldByName("CODIGOIMPOSTO").ComoInteger();
    const TnField& variacao = cur->FieldByName("VARIACAOIMPOSTO");
    l.variacaoImposto = variacao.EhNulo() ? 0 : variacao.ComoInteger();
    l.compet = cur->FieldByName("DATALCTOCTR").ComoData();
    if (!cur->FieldByName("DATAVENCIMENTO").EhNulo()) l.vencimento = cur->FieldByName("DATAVENCIMENTO").ComoData();
    l.valor = cur->FieldByName("VALORDEBITO").EhNulo() ? TnDecimal() : cur->FieldByName("VALORDEBITO").ComoDecimal();
    linhas.push_back(std::move(l));
  }
  return linhas;
}

std::vector<TnDocumentoRelatorio> nDurnRRDebitoSindical::GerarDocumentos() {
  const std::vector<TnLinhaDebitoSindical> linhas = LerDebitos();
  if (linhas.empty()) return {};
  return {{"DebitosSindicais_" + linhas.front().compet.ParaTextoISO().substr(0, 7) + ".txt",
           "text/plain; charset=UTF-8", TextoDebitosSindicais(linhas)}};
}

}  // namespace corvane

namespace nDurnRRDebitoSindical_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::nDurnRRDebitoSindical>(corvane::kFatosDebitoSindical));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nDurnRRDebitoSindical_U

#include "nDurnRRDebitoGPS_U.h"

#include <cstdio>

#include "corvane/debts/slips/nDurnRRDebitoFederal_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nEmpresasGrupo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosDebitoGPS{.categoria = menu::kImpostosINSS, .caption = "GPS - Guia da Previdência Social",
                                        .ordem = 20};

// Worker kinds of GPS (5, 6) carry the worker's NIT; third-party kinds the
// third party's; the 13th salary's kinds (2, 6, 8) the competence 13.
constexpr const char* kSQLDebitosGPS =
    "SELECT D.CODIGOEMPRESA, D.CHAVEDEBITOGPS, D.CODIGOESTAB, D.CODIGOFUNCCONTR, D.CODIGOTERC, D.TIPOGPS, "
    "D.CODIGOIMPOSTO, D.DATALCTOCTR, D.CODIGOOUTEMP, D.VALORTERCEIRO, D.VALORDEBITO, D.VALORREMUNERACAO, "
    "D.DATAVENCIMENTO, D.OBSERVDEBITO, D.FORMADEBITO, D.PREVVALORMULTA, D.PREVVALORJUROS, "
    "S.NOMEESTAB, S.DDDFONE, S.NUMEROFONE, S.TIPOINSCR, S.INSCRFEDERAL, S.INSCRCAEPF, S.ENDERECOESTAB, "
    "S.NUMENDERESTAB, S.COMPLENDERESTAB, S.BAIRROENDERESTAB, S.CEPENDERESTAB, S.SIGLAESTADO, "
    "O.TIPOINSCR AS TIPOINSCROUT, O.INSCRFEDERAL AS INSCROUT, "
    "T.NOMETERC, T.PISTERC, T.NUMEROINSCRINSS, T.DDDFONE AS DDDTERC, T.NUMEROFONE AS FONETERC, T.ENDERTERC, "
    "T.NUMEROENDER AS NUMTERC, T.COMPLENDER AS COMPLTERC, T.BAIRROTERC, T.CEPTERC, T.SIGLAESTADO AS UFTERC, "
    "P.NOMEFUNC, P.PISFUNC "
    "FROM DEBITOGPS D "
    "JOIN ESTAB S ON S.CODIGOEMPRESA = D.CODIGOEMPRESA AND S.CODIGOESTAB = D.CODIGOESTAB "
    "LEFT JOIN OUTRAEMPRESA O ON O.CODIGOOUTEMP = D.CODIGOOUTEMP "
    "LEFT JOIN TERCEIRO T ON T.CODIGOTERC = D.CODIGOTERC "
    "LEFT JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = D.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR "
    "LEFT JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
    "WHERE D.DATALCTOCTR BETWEEN :DI AND :DF";

std::string DinheiroDurnRRDebitoGPS(const TnDecimal& v) { return v.Arredondar(2).ParaTextoBR(2); }

bool Ligado(const TnDMPowerParam& p, const char* alias) { return ApararEspacos(p.GetControlValues(alias)) == "1"; }

int InteiroDurnRRDebitoGPS(const TnField& f) { return f.EhNulo() ? 0 : static_cast<int>(f.ComoInt64()); }

std::string Texto(TnClientDataSet& c, const char* campo) {
  const TnField& f = c.FieldByName(campo);
  return f.EhNulo() ? std::string() : std::string(ApararEspacos(f.ComoString()));
}

// "Rua, número, complemento - bairro - CEP 99.999-999 - UF", the parts present.
std::string Endereco(const std::vector<std::string>& rua, const std::string& bairro, const std::string& cep,
                     const std::string& uf) {
  std::string t;
  for (const std::string& p : rua)
    if (!p.empty() && p != "0") t += (t.empty() ? "" : ", ") + p;
  auto juntar = [&](const std::string& p) {
    if (!p.empty()) t += (t.empty() ? "" : " - ") + p;
  };
  juntar(bairro);
  if (!cep.empty()) juntar("CEP " + FormatarCEP(cep));
  juntar(uf);
  return t;
}

std::string OrdemDaGuia(std::string_view ordenacao) {
  if (ordenacao == "2") return " ORDER BY D.DATALCTOCTR, D.CODIGOEMPRESA, D.CODIGOESTAB, D.CHAVEDEBITOGPS";
  if (ordenacao == "3")
    return " ORDER BY D.CODIGOIMPOSTO, D.CODIGOEMPRESA, D.DATALCTOCTR, D.CODIGOESTAB, D.CHAVEDEBITOGPS";
  return " ORDER BY D.CODIGOEMPRESA, D.CODIGOESTAB, D.DATALCTOCTR, D.CHAVEDEBITOGPS";
}

// Field 5 and its kind: a worker's or third party's NIT; a construction work
// or client (another company) by its inscription; else the establishment's:
// CNPJ, CEI/CNO, or for an employer registered by CPF its CAEPF.
void Identificar(TnClientDataSet& c, TnCamposGPS& g) {
  const int tipoGPS = InteiroDurnRRDebitoGPS(c.FieldByName("TIPOGPS"));
  if ((tipoGPS == 5 || tipoGPS == 6) && InteiroDurnRRDebitoGPS(c.FieldByName("CODIGOFUNCCONTR")) > 0) {
    g.identificador = Texto(c, "PISFUNC");
    g.tipoIdentificador = TnTipoIdentificadorGPS::NIT;
    return;
  }
  if (InteiroDurnRRDebitoGPS(c.FieldByName("CODIGOTERC")) > 0) {
    g.identificador = Texto(c, "PISTERC").empty() ? Texto(c, "NUMEROINSCRINSS") : Texto(c, "PISTERC");
    g.tipoIdentificador = TnTipoIdentificadorGPS::NIT;
    return;
  }
  const bool outra = InteiroDurnRRDebitoGPS(c.FieldByName("CODIGOOUTEMP")) > 0 && !Texto(c, "INSCROUT").empty();
  const int tipo = InteiroDurnRRDebitoGPS(c.FieldByName(outra ? "TIPOINSCROUT" : "TIPOINSCR"));
  const std::string inscricao = Texto(c, outra ? "INSCROUT" : "INSCRFEDERAL");
  if (tipo == 3) {
    g.identificador = inscricao;
    g.tipoIdentificador = TnTipoIdentificadorGPS::CEI;
  } else if (tipo == 1) {
    g.identificador = outra || Texto(c, "INSCRCAEPF").empty() ? inscricao : Texto(c, "INSCRCAEPF");
    g.tipoIdentificador = TnTipoIdentificadorGPS::CAEPF;
  } else {
    g.identificador = FormatarInscrFederal(tifCNPJ, inscricao);
    g.tipoIdentificador = TnTipoIdentificadorGPS::CNPJ;
  }
}

void Contribuinte(TnClientDataSet& c, TnCamposGPS& g, bool codigoEmpresa) {
  const int tipoGPS = InteiroDurnRRDebitoGPS(c.FieldByName("TIPOGPS"));
  if ((tipoGPS == 5 || tipoGPS == 6) && !Texto(c, "NOMEFUNC").empty()) {
    g.nomeTelefone = Texto(c, "NOMEFUNC");
  } else if (InteiroDurnRRDebitoGPS(c.FieldByName("CODIGOTERC")) > 0 && !Texto(c, "NOMETERC").empty()) {
    g.nomeTelefone =
        NomeTelefoneGuia(Texto(c, "NOMETERC"), c.FieldByName("DDDTERC").Valor(), c.FieldByName("FONETERC").Valor());
    g.endereco = Endereco({Texto(c, "ENDERTERC"), Texto(c, "NUMTERC"), Texto(c, "COMPLTERC")}, Texto(c, "BAIRROTERC"),
                          Texto(c, "CEPTERC"), Texto(c, "UFTERC"));
  } else {
    g.nomeTelefone =
        NomeTelefoneGuia(Texto(c, "NOMEESTAB"), c.FieldByName("DDDFONE").Valor(), c.FieldByName("NUMEROFONE").Valor());
    g.endereco = Endereco({Texto(c, "ENDERECOESTAB"), Texto(c, "NUMENDERESTAB"), Texto(c, "COMPLENDERESTAB")},
                          Texto(c, "BAIRROENDERESTAB"), Texto(c, "CEPENDERESTAB"), Texto(c, "SIGLAESTADO"));
  }
  if (codigoEmpresa) {
    g.nomeTelefone = PreencherEsquerda(std::to_string(g.codigoEmpresa), 4) + " - " + g.nomeTelefone;
  }
}

}  // namespace

TnDecimal TnCamposGPS::ValorTotal() const { return valorINSS + valorOutrasEntidades + valorAtmMultaJuros; }

std::string TnCamposGPS::Competencia() const {
  char t[16];
  std::snprintf(t, sizeof t, "%02d/%04d", mesCompetencia, anoCompetencia);
  return t;
}

TnDadosCodigoBarrasGPS TnCamposGPS::DadosCodigoBarras() const {
  return {.valorCentavos = static_cast<std::int64_t>(ValorTotal().Arredondar(2).Unidades()),
          .codigoPagamento = codigoPagamento,
          .identificador = identificador,
          .tipoIdentificador = tipoIdentificador,
          .anoCompetencia = anoCompetencia,
          .mesCompetencia = mesCompetencia};
}

std::vector<std::pair<std::string, std::string>> LinhasGPS(const TnCamposGPS& g) {
  const std::string codigo = PreencherEsquerda(std::to_string(g.codigoPagamento), 4);
  return {{"1 NOME OU RAZÃO SOCIAL / FONE / ENDEREÇO", g.nomeTelefone + (g.endereco.empty() ? "" : " - " + g.endereco)},
          {"2 VENCIMENTO", g.vencimento.EhZero() ? std::string() : g.vencimento.ParaTextoBR()},
          {"3 CÓDIGO DE PAGAMENTO", codigo},
          {"4 COMPETÊNCIA", g.Competencia()},
          {"5 IDENTIFICADOR", g.identificador},
          {"6 VALOR DO INSS", DinheiroDurnRRDebitoGPS(g.valorINSS)},
          {"7", ""},
          {"8", ""},
          {"9 VALOR DE OUTRAS ENTIDADES", DinheiroDurnRRDebitoGPS(g.valorOutrasEntidades)},
          {"10 ATM, MULTA E JUROS", DinheiroDurnRRDebitoGPS(g.valorAtmMultaJuros)},
          {"11 TOTAL", g.imprimirTotal ? DinheiroDurnRRDebitoGPS(g.ValorTotal()) : std::string()}};
}

std::string TextoGPS(const TnCamposGPS& g) {
  std::string t =
      "MINISTÉRIO DA FAZENDA\nSECRETARIA DA RECEITA FEDERAL DO BRASIL\nINSTITUTO NACIONAL DO SEGURO SOCIAL - INSS\n"
      "GUIA DA PREVIDÊNCIA SOCIAL - GPS\n";
  for (const auto& [nome, valor] : LinhasGPS(g)) t += nome + ": " + valor + "\n";
  for (const std::string& o : g.observacoes) t += o + "\n";
  return t + kAvisoValorMinimoGPS + "\n";
}

void nDurnRRDebitoGPS::CriarParametros() {
  TnRelatorioProcesso::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItem(debitogps::kDataInicial, "Data Inicial", {TnTipoCampo::String, 10}).SetRequired(true);
  p.AddItem(debitogps::kDataFinal, "Data Final", {TnTipoCampo::String, 10}).SetRequired(true);
  p.AddItem(debitogps::kCodigoEmpresa, "Empresas", {TnTipoCampo::String, 250});
  p.AddItem(debitogps::kCodigoEstab, "Estabelecimentos", {TnTipoCampo::String, 250});
  p.AddItem(debitogps::kClassifOrgan, "Organogramas", {TnTipoCampo::String, 250});
  p.AddItem(debitogps::kCodigoOutEmp, "Outras Empresas", {TnTipoCampo::String, 250});
  p.AddItem(debitogps::kCodigoTerc, "Terceiros", {TnTipoCampo::String, 250});
  p.AddItem(debitogps::kChaveDebitoGPS, "Chaves dos Débitos", {TnTipoCampo::String, 4000});
  p.AddItem(debitogps::kCodigoGrupoProc, "Grupo Processamento", {TnTipoCampo::String, 10});
  p.AddItem(debitogps::kFiltroTipoGPS, "Tipos de GPS", {TnTipoCampo::String, 50});
  p.AddItem(debitogps::kImpCodEmp, "Imprime Código da Empresa", {TnTipoCampo::String, 1}).SetValorPadrao("0");
  p.AddItem(debitogps::kCalcularMultaJuros, "Calcula Multa e Juros", {TnTipoCampo::String, 1}).SetValorPadrao("0");
  p.AddItem(debitogps::kIgnorarOutrasEntidades, "Ignora Outras Entidades", {TnTipoCampo::String, 1}).SetValorPadrao("0");
  p.AddItem(debitogps::kDeclGFIP, "Valores Declarados", {TnTipoCampo::String, 1}).SetValorPadrao("0");
  p.AddItem(debitogps::kImpRemun, "Imprime Remuneração", {TnTipoCampo::String, 1}).SetValorPadrao("0");
  p.AddItem(debitogps::kImpGPSPaga, "Imprime GPS Paga", {TnTipoCampo::String, 1}).SetValorPadrao("0");
  p.AddItem(debitogps::kImpInferior, "Imprime GPS Inferior ao Mínimo", {TnTipoCampo::String, 1}).SetValorPadrao("0");
  p.AddItem(debitogps::kOmiteObs, "Omite Observações", {TnTipoCampo::String, 1}).SetValorPadrao("0");
  p.AddItem(debitogps::kOrdenacao, "Ordenação", {TnTipoCampo::String, 1}).SetValorPadrao("1");
  p.AddItem(debitogps::kImpValorTotal, "Imprime Valor Total", {TnTipoCampo::String, 1}).SetValorPadrao("1");
}

std::vector<TnCamposGPS> nDurnRRDebitoGPS::LerGPS() {
  const TnData inicio = DataDoParametroGuia(*this, debitogps::kDataInicial);
  const TnData fim = DataDoParametroGuia(*this, debitogps::kDataFinal);
  TnDMConexao& con = Contexto().Conexao();
  const std::string grupoProc(ApararEspacos(GetControlValues(debitogps::kCodigoGrupoProc)));
  const std::string empresas =
      EmpresasGrupoCalculo(con, InteiroDeTextoOuZero(grupoProc), GetControlValues(debitogps::kCodigoEmpresa));
  std::string sql = std::string(kSQLDebitosGPS) + FilterInterval("D.CODIGOEMPRESA", empresas) +
                    FilterInterval("D.CODIGOESTAB", GetControlValues(debitogps::kCodigoEstab)) +
                    FilterInterval("D.CLASSIFORGAN", GetControlValues(debitogps::kClassifOrgan), true, kInclusaoTexto) +
                    FilterInterval("D.CODIGOOUTEMP", GetControlValues(debitogps::kCodigoOutEmp)) +
                    FilterInterval("D.CODIGOTERC", GetControlValues(debitogps::kCodigoTerc)) +
                    FilterInterval("D.CHAVEDEBITOGPS", GetControlValues(debitogps::kChaveDebitoGPS)) +
                    FilterInterval("D.TIPOGPS", GetControlValues(debitogps::kFiltroTipoGPS));
  if (!Ligado(*this, debitogps::kImpGPSPaga)) sql += " AND D.SITUACAODEBITO = 1";
  if (!Ligado(*this, debitogps::kImpInferior)) sql += " AND (D.FORMADEBITO IS NULL OR D.FORMADEBITO <> 1)";
  sql += OrdemDaGuia(ApararEspacos(GetControlValues(debitogps::kOrdenacao)));

  const bool codigoEmpresa = Ligado(*this, debitogps::kImpCodEmp);
  const bool multaJuros = Ligado(*this, debitogps::kCalcularMultaJuros);
  const bool ignorarEntidades = Ligado(*this, debitogps::kIgnorarOutrasEntidades);
  const bool observacoes = !Ligado(*this, debitogps::kOmiteObs);
  const bool total = ApararEspacos(GetControlValues(debitogps::kImpValorTotal)) != "0";
  auto cur = con.Abrir(sql, TnParametros{{"DI", inicio}, {"DF", fim}});
  std::vector<TnCamposGPS> guias;
  for (cur->First(); !cur->Eof(); cur->Next()) {
    TnClientDataSet& c = *cur;
    TnCamposGPS g;
    g.codigoEmpresa = InteiroDurnRRDebitoGPS(c.FieldByName("CODIGOEMPRESA"));
    g.chaveDebitoGPS = c.FieldByName("CHAVEDEBITOGPS").ComoInt64();
    Contribuinte(c, g, codigoEmpresa);
    Identificar(c, g);
    if (!c.FieldByName("DATAVENCIMENTO").EhNulo()) g.vencimento = c.FieldByName("DATAVENCIMENTO").ComoData();
    g.codigoPagamento = InteiroDurnRRDebitoGPS(c.FieldByName("CODIGOIMPOSTO"));
    const TnData competencia = c.FieldByName("DATALCTOCTR").ComoData();
    const int tipoGPS = InteiroDurnRRDebitoGPS(c.FieldByName("TIPOGPS"));
    g.anoCompetencia = competencia.Ano();
    g.mesCompetencia = tipoGPS == 2 || tipoGPS == 6 || tipoGPS == 8 ? 13 : competencia.Mes();
    // Field 9 never above what the debt leaves to pay; field 6 the rest.
    const TnDecimal debito = DecimalOuZero(c.FieldByName("VALORDEBITO"));
    TnDecimal entidades = DecimalOuZero(c.FieldByName("VALORTERCEIRO"));
    if (entidades > debito) entidades = debito;
    if (entidades < TnDecimal() || ignorarEntidades) entidades = TnDecimal();
    g.valorOutrasEntidades = entidades;
    g.valorINSS = debito - entidades;
    if (multaJuros)
      g.valorAtmMultaJuros =
          DecimalOuZero(c.FieldByName("PREVVALORMULTA")) + DecimalOuZero(c.FieldByName("PREVVALORJUROS"));
    g.imprimirTotal = total;
    if (observacoes) {
      if (InteiroDurnRRDebitoGPS(c.FieldByName("FORMADEBITO")) == 1)
        g.observacoes.push_back("Valor inferior ao mínimo: a recolher com a competência seguinte.");
      if (!Texto(c, "OBSERVDEBITO").empty()) g.observacoes.push_back(Texto(c, "OBSERVDEBITO"));
      if (Ligado(*this, debitogps::kDeclGFIP))
        g.observacoes.push_back("Valores declarados da competência " + g.Competencia() + ".");
      if (Ligado(*this, debitogps::kImpRemun))
        g.observacoes.push_back("Remuneração: " + DinheiroDurnRRDebitoGPS(DecimalOuZero(c.FieldByName("VALORREMUNERACAO"))));
    }
    guias.push_back(std::move(g));
  }
  return guias;
}

std::string nDurnRRDebitoGPS::NomeDocumentoGPS(const TnCamposGPS& g, const char* extensao) {
  return "GPS_" + std::to_string(g.codigoEmpresa) + "_" + std::to_string(g.chaveDebitoGPS) + extensao;
}

TnDocumentoRelatorio nDurnRRDebitoGPS::DocumentoGPS(const TnCamposGPS& g) {
  return {NomeDocumentoGPS(g, ".txt"), "text/plain; charset=UTF-8", TextoGPS(g)};
}

std::vector<TnDocumentoRelatorio> nDurnRRDebitoGPS::GerarDocumentos() {
  std::vector<TnDocumentoRelatorio> docs;
  for (const TnCamposGPS& g : LerGPS()) docs.push_back(DocumentoGPS(g));
  return docs;
}

}  // namespace corvane

namespace nDurnRRDebitoGPS_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::nDurnRRDebitoGPS>(corvane::kFatosDebitoGPS));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nDurnRRDebitoGPS_U
